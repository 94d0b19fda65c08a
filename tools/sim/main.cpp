// kezora-sim: plays a script against the game headless and prints the transcript.
#include "Simulation.h"
#include "Verify.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <stdexcept>

int main(int argc, char** argv)
{
    // Set before QApplication is built, since the platform plugin is chosen when it is
    // constructed; no window system is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Exactly two arguments is a script path, replay takes exactly one file, and verify takes one
    // or more; anything else is a usage error with exit status 2.
    const bool replay = argc == 3 && std::strcmp(argv[1], "replay") == 0;
    const bool verify = argc >= 3 && std::strcmp(argv[1], "verify") == 0;
    if (argc != 2 && !replay && !verify) {
        std::fprintf(stderr, "usage: kezora-sim SCRIPT   (- reads standard input)\n"
                             "       kezora-sim replay FILE\n"
                             "       kezora-sim verify FILE...\n");
        return 2;
    }
    if (verify) {
        // One line per file; 1 when any cannot be read or disagrees.
        QTextStream out(stdout);
        int status = 0;
        for (int i = 2; i < argc; ++i) {
            const kz::sim::Verdict v = kz::sim::VerifyReplayFile(QString::fromLocal8Bit(argv[i]));
            out << v.line << '\n';
            // Flushed per file so each verdict shows as soon as its replay has played.
            out.flush();
            // Once 1, status stays 1, so a single failing file fails the whole run.
            status = v.agrees ? status : 1;
        }
        return status;
    }
    QString text;
    if (replay) {
        // The replay file played as soon as the main window is up.
        text = "at 0 replay " + QString::fromLocal8Bit(argv[2]) + "\n";
    } else {
        QFile file;
        const QString path = QString::fromLocal8Bit(argv[1]);
        // Uses the comma operator to set the name and then open it; "-" opens standard input
        // instead.
        const bool opened = path == "-" ? file.open(stdin, QIODevice::ReadOnly) : (file.setFileName(path), file.open(QIODevice::ReadOnly));
        if (!opened) {
            std::fprintf(stderr, "kezora-sim: cannot read %s\n", argv[1]);
            return 2;
        }
        text = QString::fromUtf8(file.readAll());
    }
    try {
        const kz::sim::Script script = kz::sim::ParseScript(text);
        QTextStream out(stdout);
        const auto outcome = kz::sim::RunSimulation(script, [&](const QString& l) { out << l << '\n'; });
        out.flush();
        if (outcome.runaway)
            std::fprintf(stderr, "kezora-sim: the script ran out and the game played on by itself for six hours; "
                                 "ended (is practice left running?)\n");
        // Running away only warns; the exit status is 3 for a stall and 0 otherwise.
        return outcome.stalled ? 3 : 0;
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "kezora-sim: %s\n", e.what());
        return 2;
    }
}
