#include "game/Settings.h"

#include "platform/Platform.h"
#include "services/RecordsFile.h"
#include "world/Phrase.h"
#include "world/GameState.h"
#include "world/World.h"

#include <QDir>

namespace kz {

namespace {

enum class Read { Complete, Incomplete, Missing };

// Sets the values in order, each taking effect as it is read.
Read apply(const std::optional<QByteArray>& bytes)
{
    auto& s = state();
    if (!bytes)
        return Read::Missing;
    const SettingsValues v = ParseSettings(*bytes);
    if (v.holder)
        s.RECORD_NAME = *v.holder;
    if (v.spare)
        s.SPARE_VALUE = *v.spare;
    if (v.record)
        s.RECORD = *v.record;
    for (int seat = 0; seat < kSeats; ++seat)
        if (v.names[seat])
            s.PL_NAME[seat] = *v.names[seat];
    return v.complete ? Read::Complete : Read::Incomplete;
}

bool writeFile()
{
    const auto& s = state();
    SettingsLines l;
    l.holder = s.RECORD_NAME;
    l.spare = s.SPARE_VALUE;
    l.record = FormatRecord(s.RECORD);
    for (int seat = 0; seat < kSeats; ++seat)
        l.names[seat] = s.PL_NAME[seat];
    const bool ok = WriteSettingsFile(l);
    sys().note(ok ? "settings save" : "settings save failed");
    return ok;
}

// An older copy kept the file beside the program. When this user has none
// yet, a complete old file is read once and saved in the user's place; the
// old one is never written.
bool migrate()
{
    const QString from = sys().migrateFrom;
    if (from.isEmpty() || from == SettingsPath())
        return false;
    const auto bytes = ReadSettingsFile(from);
    if (!bytes || !ParseSettings(*bytes).complete)
        return false;
    apply(bytes);
    sys().note("settings migrate");
    writeFile();
    return true;
}

// The folder the question names. Headless runs keep the file in a folder of
// their own each time; they name the folder a player's records go to by
// default, so that the question reads the same in every transcript.
QString recordsFolder()
{
    return sys().dataDir.isEmpty() ? QStringLiteral("~/.local/share/kezora") : QDir::cleanPath(sys().dataDir);
}

} // namespace

void LoadSettings()
{
    auto& s = state();
    s.RECORD_NAME = "Morel";
    s.RECORD = 400;
    sys().note("settings load");
    for (;;) {
        if (s.NO_SAVE == 1)
            return;
        const Read read = apply(ReadSettingsFile(SettingsPath()));
        if (read == Read::Complete)
            return;
        if (read == Read::Missing && migrate())
            return;
        const bool yes = sys().dialogs->askYesNo(
            Phrase::translate("Dialog", "初期データーの作成").text(),
            //: The first-run question: %1 is the folder the records go to.
            Phrase::translate("Dialog", "記録と選手名のデーターを次のフォルダーに作成します。\n%1\n保存したくない時は「いいえ」を選択して下さい")
                .arg(recordsFolder())
                .text());
        if (!yes) {
            s.NO_SAVE = 1;
            continue;
        }
        if (!writeFile()) {
            // Said once; the game then runs without the file instead of asking for ever.
            sys().dialogs->warn(Phrase::translate("Dialog", "初期データーの作成").text(),
                                //: %1 is the records file's path.
                                Phrase::translate("Dialog", "データーを作成できませんでした。\n%1\n記録と選手名は保存されませんが、このまま遊べます。")
                                    .arg(SettingsPath())
                                    .text());
            s.NO_SAVE = 1;
        }
    }
}

void SaveSettings()
{
    if (state().NO_SAVE == 1)
        return;
    writeFile();
}

} // namespace kz
