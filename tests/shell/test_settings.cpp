/*
 * Tests reading and writing the Kez.ini settings file: the first-run question and the defaults it
 * writes, what each kind of damaged or unusual file reads as, how the record number is written and
 * read back, and saves that fail or are interrupted. The fixture points the program's folder at a
 * fresh temporary folder, and the tests inspect the file's raw bytes. Answers for questions are
 * queued in `w.dialogs.answers` before `LoadSettings` runs, and the questions that were asked are
 * read back from `w.dialogs.asked`.
 */
#include "shell/EntryPoints.h"
#include "game/Settings.h"
#include "services/RecordsFile.h"
#include "support/TestWorld.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <cstring>
#include <iomanip>
#include <limits>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace kz;

namespace {

// Builds the expected file bytes in Shift_JIS, which is the encoding the tests expect whenever
// every character fits in it.
QByteArray sjis(const QString& s)
{
    QStringEncoder enc("Shift_JIS");
    return enc(s);
}

struct Settings : ::testing::Test {
    test::TestWorld w;
    QTemporaryDir dir;
    // Each test gets its own empty folder, so no test can see a Kez.ini left by another.
    void SetUp() override { w.platform.appDir = dir.path(); }
    QString path() const { return dir.path() + "/Kez.ini"; }
    void put(const QByteArray& bytes)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that is missing or cannot be opened reads as an empty array, so tests that need to
    // know whether the file exists check with QFile::exists instead.
    QByteArray file() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Counts only the yes/no questions; warnings have the kind "warn" and are counted separately
    // where a test needs them.
    int questions() const
    {
        int n = 0;
        for (const auto& a : w.dialogs.asked)
            n += a.kind == "yesno";
        return n;
    }
};

} // namespace

TEST_F(Settings, FirstRunAnsweredYesWritesTheDefaults)
{
    w.dialogs.answers = {"yes"};
    LoadSettings();
    ASSERT_EQ(questions(), 1);
    EXPECT_EQ(w.dialogs.asked[0].title, "初期データーの作成");
    // Headless, with no data folder of its own: one fixed text.
    EXPECT_EQ(w.dialogs.asked[0].text, "記録と選手名のデーターを次のフォルダーに作成します。\n~/.local/share/kezora\n"
                                       "保存したくない時は「いいえ」を選択して下さい");
    // Holder line, an empty spare line, the record after a space, then the four default names,
    // each line ended by CRLF.
    EXPECT_EQ(file(), sjis("Morel\r\n\r\n 400\r\nA選手\r\nB選手\r\nC選手\r\nD選手\r\n"));
    EXPECT_EQ(w.s.RECORD_NAME, "Morel");
    EXPECT_EQ(w.s.RECORD, 400);
}

TEST_F(Settings, TheQuestionNamesTheFolderTheRecordsGoTo)
{
    // The data folder is given with a trailing slash, but the question's second line names it
    // without one.
    w.platform.dataDir = dir.path() + "/data/kezora/";
    w.dialogs.answers = {"yes"};
    LoadSettings();
    ASSERT_EQ(questions(), 1);
    const QString text = w.dialogs.asked[0].text;
    EXPECT_EQ(text.section('\n', 1, 1), dir.path() + "/data/kezora") << text.toStdString();
    EXPECT_TRUE(QFile::exists(dir.path() + "/data/kezora/Kez.ini"));
    // Nothing of the old wording: no CD-ROM, no button the box does not have.
    EXPECT_FALSE(text.contains("CD-ROM") || text.contains("NO") || text.contains("アプリケーション")) << text.toStdString();
    EXPECT_TRUE(text.contains("「いいえ」"));
}

TEST_F(Settings, FirstRunAnsweredNoNeverTouchesTheFile)
{
    w.dialogs.answers = {"no"};
    LoadSettings();
    // Answering no sets NO_SAVE to 1, and the defaults stay in memory although nothing is written.
    EXPECT_EQ(w.s.NO_SAVE, 1);
    SaveSettings(); // a tournament start or Game Over later in the run
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(w.s.RECORD, 400);
    EXPECT_EQ(w.s.RECORD_NAME, "Morel");
}

TEST_F(Settings, AShortFileKeepsWhatWasReadAndIsRewritten)
{
    // Only the holder, spare and record lines are present, so the file counts as damaged: the
    // question is asked again, the values that were read are kept, and the missing names are
    // filled from the current state.
    put(sjis("大河原翔\r\n\r\n 512.5\r\n"));
    w.s.PL_NAME[0] = "太郎";
    w.dialogs.answers = {"yes"};
    LoadSettings();
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(w.s.RECORD_NAME, "大河原翔");
    EXPECT_EQ(w.s.RECORD, 512.5);
    EXPECT_EQ(file(), sjis("大河原翔\r\n\r\n 512.5\r\n太郎\r\nB選手\r\nC選手\r\nD選手\r\n"));
}

TEST_F(Settings, ValuesRoundTripExactly)
{
    // Commas, leading spaces and quotes are part of a name; a number on the
    // spare line and a record with a fraction come back as they went.
    const QString names[4] = {"A,B", "  まえ", "\"引用\"の人", "C\",D"};
    for (int seat = 0; seat < 4; ++seat)
        w.s.PL_NAME[seat] = names[seat];
    w.s.RECORD = 412.5;
    w.s.RECORD_NAME = " K.ナガセ, 2代目";
    w.s.SPARE_VALUE = " 17 ";
    SaveSettings();
    // The record is written on its own line with the leading space used for a value that is not
    // negative.
    EXPECT_TRUE(file().contains(sjis("\r\n 412.5\r\n")));

    // A second world reads the same folder; the checks that follow look only at its dialogs and
    // state.
    test::TestWorld again;
    again.platform.appDir = dir.path();
    LoadSettings();
    // No question means the file was read as complete.
    EXPECT_TRUE(again.dialogs.asked.empty());
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(again.s.PL_NAME[seat], names[seat]) << seat;
    EXPECT_EQ(again.s.RECORD, 412.5);
    EXPECT_EQ(again.s.RECORD_NAME, " K.ナガセ, 2代目");
    EXPECT_EQ(again.s.SPARE_VALUE, " 17 ");
}

TEST_F(Settings, ANameShiftJisCannotHoldIsNotLost)
{
    // These characters have no Shift_JIS form, so the whole file is written as UTF-8 behind the EF
    // BB BF mark instead of losing them.
    w.s.PL_NAME[2] = "𠮷田😀";
    SaveSettings();
    const QByteArray bytes = file();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    test::TestWorld again;
    again.platform.appDir = dir.path();
    LoadSettings();
    EXPECT_EQ(again.s.PL_NAME[2], "𠮷田😀");
    EXPECT_EQ(again.s.PL_NAME[0], "A選手");
}

TEST_F(Settings, OldFilesReadTheSame)
{
    // Written by the old program: Shift_JIS, the record with spaces around it.
    put(sjis("ミサキ\r\n\r\n 455.3 \r\nはなこ\r\nたろう\r\nC選手\r\nD選手\r\n"));
    LoadSettings();
    EXPECT_TRUE(w.dialogs.asked.empty());
    EXPECT_EQ(w.s.RECORD_NAME, "ミサキ");
    // 455.3 has no exact binary form, so it is compared with EXPECT_DOUBLE_EQ rather than exact
    // equality.
    EXPECT_DOUBLE_EQ(w.s.RECORD, 455.3);
    EXPECT_EQ(w.s.PL_NAME[1], "たろう");
}

TEST_F(Settings, AFileEditedInUtf8WithoutAMarkReadsRight)
{
    // UTF-8 with no mark must still be detected as UTF-8 rather than read as Shift_JIS.
    put(QString("ミサキ\r\n\r\n 455.3\r\nはなこ\r\nたろう\r\nC選手\r\nD選手\r\n").toUtf8());
    LoadSettings();
    EXPECT_TRUE(w.dialogs.asked.empty());
    EXPECT_EQ(w.s.RECORD_NAME, "ミサキ");
    EXPECT_EQ(w.s.PL_NAME[0], "はなこ");
    // Shift_JIS with half-width katakana and kanji stays Shift_JIS.
    for (const char* name : {"ﾊﾅｺ", "東京ﾀﾛｳ", "ｶﾞｲ"})
        EXPECT_EQ(DecodeSettings(sjis(QString(name) + "\r\n")).value(0), QString(name)) << name;
    // Half-width katakana whose Shift_JIS bytes would read as UTF-8 are
    // written with the mark instead, so they come back as they went.
    SettingsLines l;
    l.holder = "ﾂ｡";
    EXPECT_EQ(DecodeSettings(EncodeSettings(l)).value(0), QString("ﾂ｡"));
}

// The record as the file writes it: plain digits, a space before a number
// that is not negative, no trailing zeros, and exactly the value again when read.
TEST(RecordLine, WrittenAsTheShortestDecimalThatReadsBackExactly)
{
    // For example, 1e21 is written out in full digits and 1e-7 as 0.0000001, because no exponent
    // form is allowed; -12.25 takes the minus sign where other values have the space.
    const std::pair<double, const char*> cases[] = {
        {400, " 400"}, {412.5, " 412.5"}, {844.9999999254942, " 844.9999999254942"}, {0.1, " 0.1"},
        {-12.25, "-12.25"}, {0, " 0"}, {1e21, " 1000000000000000000000"}, {1e-7, " 0.0000001"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(FormatRecord(v), QString(text)) << v;

    // Four rules for any value: it reads back to the identical double, it has a leading space
    // exactly when `v < 0` is false (so -0.0 also gets one), it has no exponent, and it has no
    // trailing zero after a decimal point.
    auto check = [](double v) {
        const QString line = FormatRecord(v);
        const auto back = ParseRecord(line);
        ASSERT_TRUE(back.has_value()) << line.toStdString();
        ASSERT_EQ(*back, v) << std::setprecision(17) << v << " came back from " << line.toStdString();
        ASSERT_EQ(line.startsWith(' '), !(v < 0)) << line.toStdString();
        ASSERT_FALSE(line.contains('e') || line.contains('E')) << line.toStdString();
        if (line.contains('.')) {
            ASSERT_FALSE(line.endsWith('0')) << line.toStdString();
        }
    };
    // These are the extremes: the smallest subnormal, the largest and smallest normal doubles, and
    // an integer above 2^53 whose nearest double is not the integer that was typed.
    for (const double v : {1e300, -1e300, 1e-300, 5e-324, std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min(), 123456789012345678.0})
        check(v);

    // Sums of the judges' marks as the judging adds them up, and totals over
    // ten matches, as the records file receives them.
    std::mt19937_64 gen(11);
    // draw(k) gives a value from 0 to k-1, and the fixed seed 11 makes every run repeat the same
    // values.
    auto draw = [&gen](int k) { return static_cast<int>(gen() % k); };
    for (int tournament = 0; tournament < 3000; ++tournament) {
        double total = 0;
        for (int match = 0; match < 10; ++match) {
            // The base value is the mean of four draws from 0 to 10, so it is a multiple of 0.25
            // between 0 and 10.
            const double e = (draw(11) + draw(11) + draw(11) + draw(11)) / 4.0;
            double sum = 0;
            for (int judge = 0; judge < 10; ++judge) {
                // The tenths are computed as floats and then widened, so float rounding error is
                // carried into the double sums and produces long digit strings instead of tidy
                // decimals.
                const float v = static_cast<float>(draw(5)) / 10.0f;
                const float w = static_cast<float>(draw(6)) / 10.0f;
                double x = e + static_cast<double>(v) - static_cast<double>(w);
                // About one judge in eight gives a fixed high mark from 9.7 to 10.0 instead.
                if (draw(8) == 0)
                    x = 9.7 + draw(4) / 10.0;
                sum += x;
            }
            // Both each match's sum and the running total over ten matches must round-trip.
            check(sum);
            total += sum;
            check(total);
        }
    }
    // Any finite double at all.
    for (int i = 0; i < 30000; ++i) {
        // Random 64-bit patterns taken as doubles reach every sign and exponent; NaN and infinity
        // are skipped because they are not finite.
        const std::uint64_t bits = gen();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            check(v);
    }

    // And through the whole file.
    SettingsLines l;
    l.record = FormatRecord(844.9999999254942);
    // Encoding the whole file and parsing it again returns the same double, not merely the same
    // text.
    EXPECT_EQ(ParseSettings(EncodeSettings(l)).record, 844.9999999254942);
}

TEST_F(Settings, ARecordThatIsNotANumberCountsAsDamage)
{
    // Each bad record line is text, infinity, NaN, empty or a value that overflows, and each must
    // lead to one question and the default 400.
    for (const char* record : {"abc", " inf", "nan", "", " 1e999"}) {
        put(sjis(QString("X\r\n\r\n%1\r\nA\r\nB\r\nC\r\nD\r\n").arg(record)));
        // A fresh world for each case keeps the answers and questions of earlier cases out of the
        // count.
        test::TestWorld t;
        t.platform.appDir = dir.path();
        t.dialogs.answers = {"yes"};
        LoadSettings();
        int asked = 0;
        for (const auto& a : t.dialogs.asked)
            asked += a.kind == "yesno";
        EXPECT_EQ(asked, 1) << record;
        EXPECT_EQ(t.s.RECORD, 400) << record;
    }
}

TEST_F(Settings, AFolderThatCannotTakeTheFileIsReportedOnce)
{
    w.platform.appDir = dir.path() + "/missing/folder";
    // Three answers are queued, but only one question may be asked, showing that the failure is
    // not asked about again.
    w.dialogs.answers = {"yes", "yes", "yes"};
    LoadSettings();
    EXPECT_EQ(questions(), 1);
    int warnings = 0;
    for (const auto& a : w.dialogs.asked)
        warnings += a.kind == "warn";
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(w.s.NO_SAVE, 1);
    SaveSettings();
    EXPECT_TRUE(w.lines("settings save failed").size() == 1); // only the first attempt
}

TEST_F(Settings, AFailedSaveLeavesTheOldFile)
{
    w.s.RECORD = 600;
    SaveSettings();
    const QByteArray before = file();
    // This store reports failure without touching the disk.
    struct FailingStore : FileStore {
        bool write(const QString&, const QByteArray&) override { return false; }
    } failing;
    w.platform.files = &failing;
    w.s.RECORD = 700;
    SaveSettings();
    // The file must still hold the bytes of the save that wrote 600.
    EXPECT_EQ(file(), before);
}

// A save killed at any moment leaves the complete old file or the complete new one.
TEST_F(Settings, InterruptedSavesNeverTearTheFile)
{
    SettingsLines a, b;
    a.holder = "old";
    a.record = " 400";
    b.holder = "新しい記録の持ち主";
    b.record = " 987.5";
    for (int i = 0; i < 4; ++i) {
        a.names[i] = QString("name%1").arg(i);
        // Each name is 200 copies of one character, so each write is long enough for a kill to
        // land in the middle of it.
        b.names[i] = QString(200, QChar(0x3042 + i)); // long lines: the write takes a while
    }
    const QByteArray first = EncodeSettings(a), second = EncodeSettings(b);
    FileStore store;
    ASSERT_TRUE(store.write(path(), first));
    std::mt19937 rng(7);
    for (int round = 0; round < 40; ++round) {
        // The child writes the two contents in turn until the parent kills it with SIGKILL after a
        // random delay.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop; the kill is the only way it ends.
        if (child == 0) {
            FileStore s;
            for (int i = 0;; ++i)
                s.write(path(), i % 2 ? first : second);
        }
        // The delay is 200 to 3199 microseconds, so the 40 rounds kill the child at different
        // points of a write.
        usleep(200 + rng() % 3000);
        kill(child, SIGKILL);
        // The child is reaped before the file is read, so no write can still be running.
        waitpid(child, nullptr, 0);
        const QByteArray now = file();
        EXPECT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
    }
}

TEST_F(Settings, EndingTheProgramSavesTheRecord)
{
    w.s.RECORD = 999.5;
    w.s.RECORD_NAME = "ケゾラ";
    // Quitting must both request the end of the program and save the record.
    QuitGame();
    EXPECT_TRUE(w.platform.quitRequested);
    EXPECT_TRUE(file().contains(sjis("ケゾラ\r\n\r\n 999.5\r\n")));
}
