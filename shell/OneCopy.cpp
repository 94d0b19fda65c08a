#include "shell/OneCopy.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

namespace kz {

QString NoLockText(const SingleInstance& instance)
{
    //: %1 the records folder, %2 why the lock file could not be made there.
    return QCoreApplication::translate("Dialog", "記録を守るためのロックファイルを、次のフォルダーに作れませんでした。\n%1\n理由: "
                                                 "%2\n\nこのフォルダーに書き込めるようにしてから、もう一度起動して下さい。")
        .arg(instance.lockDir(), instance.problem());
}

QString NoLockLine(const SingleInstance& instance)
{
    return "kezora: cannot make the lock file in " + instance.lockDir() + ": " + instance.problem() + "\n";
}

std::optional<int> SettleOneCopy(const SingleInstance& instance)
{
    switch (instance.outcome()) {
    case SingleInstance::Outcome::Acquired:
        return std::nullopt;
    case SingleInstance::Outcome::AnotherCopy:
        // Silent when the running copy came to the front, as a second click
        // on a menu entry should be.
        if (!instance.raiseRunning()) {
            const QString who = instance.holder();
            std::fputs(("kezora: another copy is running" + (who.isEmpty() ? QString() : " (" + who + ")")
                        + " with the records in " + instance.lockDir() + "; its window could not be raised\n")
                           .toLocal8Bit()
                           .constData(),
                       stderr);
        }
        return 0;
    case SingleInstance::Outcome::CannotLock:
        break;
    }
    std::fputs(NoLockLine(instance).toLocal8Bit().constData(), stderr);
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("Dialog", "ケゾラを起動できません"), NoLockText(instance),
                    QMessageBox::Ok);
    box.exec();
    return 1;
}

} // namespace kz
