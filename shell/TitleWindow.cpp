#include "shell/TitleWindow.h"

#include "shell/Captions.h"
#include "shell/LanguagePictures.h"
#include "platform/PixelScale.h"
#include "platform/Platform.h"
#include "presentation/Arena.h"
#include "services/Sound.h"
#include "shell/Am.h"
#include "shell/EntryPoints.h"
#include "shell/Layout.h"
#include "world/World.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace kz {

TitlePicture::TitlePicture(TitleWindow* owner) : QLabel(owner), owner_(owner)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TitlePicture::setPicture(const QImage& picture)
{
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    setPixmap(QPixmap::fromImage(picture_));
}

void TitlePicture::setScale(PixelScale scale)
{
    scale_ = scale;
    update();
}

void TitlePicture::paintEvent(QPaintEvent*)
{
    // QLabel would smooth the picture on a high-density screen.
    QPainter p(this);
    DrawEnlarged(p, QPoint(0, 0), picture_, picture_.rect(), scale_, enlarged_);
}

void TitlePicture::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        owner_->clickedPicture();
}

void TitlePicture::keyPressEvent(QKeyEvent*)
{
    owner_->keyOnPicture();
}

TitleWindow::TitleWindow()
{
    //: The title window's caption: %1 is the version ("1.05").
    SetWindowCaption(this, Phrase::translate("Window", "ケゾラ Ver %1").arg(QStringLiteral(KEZORA_VERSION)));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = BoardPalette();
    pal.setColor(QPalette::Window, QColor(64, 64, 64));
    setPalette(pal);
    TIT = new TitlePicture(this);
    TIT->setPicture(LanguagePicture("TIT"));
    // As large as the board will be.
    const PixelScale n = am().boardScale();
    TIT->setScale(n);
    TIT->setGeometry(QRect(QPoint(0, 0), n.toLogical(QSize(318, 356))));
    setFixedSize(n.toLogical(QSize(318, 356)));
    setWindowIcon(QIcon(":/pictures/ICON.png"));
}

void TitleWindow::beginWaiting()
{
    ticks_ = 0;
    if (auto* t = sys().ticker)
        t->start(500, [this] { guarded([this] { tick(); }); });
    TIT->setFocus();
}

void TitleWindow::tick()
{
    // The title music is about half a minute long: start it again every 40.5 s.
    ticks_ += 1;
    if (ticks_ > 80) {
        ticks_ = 0;
        PauseMusic();
        PlayMusic(0);
    }
}

void TitleWindow::clickedPicture()
{
    sys().note("title click");
    PauseMusic();
    showMainWindow();
}

void TitleWindow::keyOnPicture()
{
    sys().note("title key");
    StopMusic();
    showMainWindow();
}

void TitleWindow::keyPressEvent(QKeyEvent*)
{
    showMainWindow();
}

void TitleWindow::showMainWindow()
{
    if (handedOver_)
        return;
    handedOver_ = true;
    if (auto* t = sys().ticker)
        t->stop();
    auto& a = mainWindow();
    // The record is on the board from the first sight of it, not only once
    // a tournament starts.
    RefreshRecordBoard();
    a.show();
    a.activateWindow();
    a.GM_START->setFocus();
    sys().note("main window");
    close();
}

void TitleWindow::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (!handedOver_) {
        // Closing the title before the game begins ends the program.
        if (auto* t = sys().ticker)
            t->stop();
        QuitGame();
    }
}

} // namespace kz
