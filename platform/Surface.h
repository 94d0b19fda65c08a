#pragma once
// A picture box: a widget that keeps a persistent image and shows it. Drawing
// goes into image(); present() puts the changed area on screen at once, so a
// frame is visible before the pause that follows it.

#include "platform/PixelScale.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

namespace kz {

class Surface : public QWidget {
    Q_OBJECT
public:
    Surface(QSize size, QWidget* parent = nullptr);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    void setImage(const QImage& img);

    void present();
    void present(const QRect& area);
    void present(const QRegion& area);

    // Shows the picture enlarged, a whole number of device pixels per picture
    // pixel (the widget's size is the layout's business); areas stay in
    // picture coordinates.
    void setScale(PixelScale scale);
    PixelScale scale() const { return scale_; }

    // Something drawn over an area of the picture (text on a panel): at 1x
    // it is part of the picture, where the caller drew it with the same call
    // (in picture coordinates); enlarged, it is drawn again at the scale over
    // the picture as it was under it (`under`, the whole picture), so its
    // text is sharp, for as long as the area still holds what the call drew.
    void setOverlay(const QRect& area, const QImage& under, std::function<void(QPainter&)> draw);
    void clearOverlay();

    // Headless runs have nobody watching: presenting then only marks the area
    // for the next event processing instead of painting synchronously.
    static void setPresentImmediately(bool on) { immediate_ = on; }
    static bool presentsImmediately() { return immediate_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The part of `area` (picture pixels) to paint again, in widget pixels.
    QRect toRepaint(const QRect& area) const;
    QImage image_;
    PixelScale scale_;
    std::vector<quint32> enlarged_;
    QImage shown_; // enlarged: the picture as last painted, at 1x
    QRect overlayArea_;
    QImage overlayUnder_, overlayDrawn_;
    std::function<void(QPainter&)> overlay_;
    bool overlayIntact() const;
    static inline bool immediate_ = true;
};

} // namespace kz
