// The help page's example routines: every script kept with the page plays
// in the headless driver, and every claim the page makes of it comes true.
// A script states the page's claims in comment lines, each a transcript line
// without its time:
//   # claim: TEXT      TEXT is in the transcript
//   # claim N: TEXT    TEXT is in it exactly N times (0: never)

#include "sim/Simulation.h"
#include "sim/Script.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace kz;

namespace {

struct Claim {
    int times = -1; // -1: at least once
    QString line;
};

std::vector<Claim> claimsOf(const QString& script)
{
    static const QRegularExpression claim(QStringLiteral("^#\\s*claim(?:\\s+(\\d+))?:\\s?(.*)$"));
    std::vector<Claim> claims;
    for (const QString& l : script.split('\n')) {
        const auto m = claim.match(l);
        if (m.hasMatch())
            claims.push_back({m.captured(1).isEmpty() ? -1 : m.captured(1).toInt(), m.captured(2)});
    }
    return claims;
}

} // namespace

TEST(HelpRoutines, EveryClaimOfThePageComesTrue)
{
    const QDir dir(KEZORA_HELP_ROUTINES);
    const QStringList scripts = dir.entryList({"*.sim"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(scripts.isEmpty()) << KEZORA_HELP_ROUTINES;
    for (const QString& name : scripts) {
        SCOPED_TRACE(name.toStdString());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString script = QString::fromUtf8(f.readAll());
        const std::vector<Claim> claims = claimsOf(script);
        // A script without claims checks nothing the page says.
        ASSERT_FALSE(claims.empty());
        const auto out = sim::RunSimulation(sim::ParseScript(script));
        QStringList lines;
        for (const QString& l : out.transcript)
            lines << l.section(' ', 1);
        for (const Claim& c : claims) {
            const auto n = lines.count(c.line);
            if (c.times < 0)
                EXPECT_GT(n, 0) << "never: " << c.line.toStdString();
            else
                EXPECT_EQ(n, c.times) << c.line.toStdString();
        }
    }
}
