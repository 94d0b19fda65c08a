// The arena: stands, banner, wall and the floor platform.
#include "figure.h"
#include "mat.h"
#include "pictures.h"
#include "raster.h"

#include <algorithm>

namespace art {
namespace {

constexpr QRgb kSections[4] = {0xff3c5aa0, 0xffb0404a, 0xff3c8a5a, 0xff3c5aa0};

// Columns [a, b] of the carpet, clipped to the picture, in colour(y).
template <class Colour>
void carpetSpan(QImage& img, int a, int b, Colour colour) {
    a = std::max(a, 0);
    b = std::min(b, img.width() - 1);
    for (int y = kMatTop + 1; y <= kMatTop + kCarpetRows; ++y)
        if (a <= b) fillRect(img, a, y, b - a + 1, 1, colour(y));
}

// Tape two pixels wide starting at x and reaching toward the mark's zone;
// dashed tape leaves every third row bare.
void tape(QImage& img, const MatMark& m, QRgb c, bool dashed) {
    const int a = m.toward > 0 ? m.x : m.x - 1;
    for (int r = 0; r < kCarpetRows; ++r)
        if (!dashed || r % 3 != 2) fillRect(img, a, kMatTop + 1 + r, 2, 1, c);
    // the tape turns down over the carpet's front edge
    fillRect(img, a, kMatTop + 1 + kCarpetRows, 2, 1, darker(c, 0.8));
}

// The floor: a competition carpet on a platform. Its top edge is the row
// under a standing athlete's feet; the carpet carries the marks of the
// rules (mat.h): tinted bands where stopping costs, green where a pass may
// end for free, tape where a run starts to cost and where the start is.
void paintFloor(QImage& img) {
    const int w = img.width(), top = kMatTop;
    fillRect(img, 0, top, w, 1, matpal::edge);
    carpetSpan(img, 0, w - 1, carpetAt);
    const int lip = top + 1 + kCarpetRows;
    fillRect(img, 0, lip, w, 1, darker(matpal::carpet, 0.75));
    fillRect(img, 0, lip + 1, w, 12, pal::floorFace);
    fillRect(img, 0, lip + 1, w, 1, lighter(pal::floorFace, 0.25));
    for (int x = 40; x < w; x += 96) fillRect(img, x, lip + 2, 1, 11, pal::floorShade);
    fillRect(img, 0, lip + 13, w, 3, pal::floorShade);
    for (int y = lip + 16; y < img.height(); ++y)
        fillRect(img, 0, y, w, 1, (y / 4) % 2 ? 0xff5a4a3e : 0xff524438);

    const std::vector<MatMark> marks = matMarks();
    // Zones first, each reaching from its mark to the next mark beyond it
    // on the same side (or the picture's edge), tape over them.
    auto reach = [&](const MatMark& m) {
        int end = m.toward > 0 ? w - 1 : 0;
        for (const MatMark& o : marks)
            if (o.toward == m.toward && (o.paint == Paint::Boundary || o.paint == Paint::Band)) {
                if (m.toward > 0 && o.x > m.x) end = std::min(end, o.x - 1);
                if (m.toward < 0 && o.x < m.x) end = std::max(end, o.x + 1);
            }
        return end;
    };
    for (const MatMark& m : marks) {
        if (m.x < 0 || m.x >= w) continue;  // beyond the picture: nowhere to paint
        const int end = reach(m);
        const int a = std::min(m.x, end), b = std::max(m.x, end);
        if (m.paint == Paint::Band || m.paint == Paint::Boundary)
            carpetSpan(img, a, b, [&](int y) { return bandAt(y, m.points); });
        else if (m.paint == Paint::FreeZone)
            carpetSpan(img, a, b, freeAt);
    }
    for (const MatMark& m : marks) {
        if (m.paint == Paint::StartLine) {
            tape(img, m, matpal::start, false);
            // a small arrow ahead of the line: the way the routine goes
            const int mid = top + 1 + kCarpetRows / 2;
            for (int k = 0; k < 4; ++k)
                fillRect(img, m.x + m.toward * (6 + k) - (m.toward < 0), mid - 3 + k, 1, 7 - 2 * k, matpal::start);
        } else if (m.paint == Paint::RunLine) {
            tape(img, m, matpal::tape, true);
        } else if (m.paint == Paint::Boundary) {
            tape(img, m, matpal::tape, false);
        }
    }
}

}  // namespace

void drawSeat(QImage& img, int x, int y, int section) {
    const QRgb s = kSections[section % 4];
    fillRect(img, x, y, 16, 13, pal::standShade);
    fillRect(img, x, y + 13, 16, 3, pal::stand);
    fillRect(img, x, y + 13, 16, 1, lighter(pal::stand, 0.3));
    fillRect(img, x + 2, y + 3, 12, 8, s);                 // backrest
    fillRect(img, x + 3, y + 3, 10, 1, lighter(s, 0.35));
    fillRect(img, x + 2, y + 10, 12, 1, darker(s, 0.7));
    fillRect(img, x + 1, y + 11, 14, 2, darker(s, 0.8));    // seat
    fillRect(img, x + 1, y + 11, 14, 1, lighter(s, 0.15));
}

void drawAisle(QImage& img, int x, int y) {
    fillRect(img, x, y, 16, 16, 0xff7a7a8a);
    fillRect(img, x, y + 7, 16, 1, 0xff9a9aaa);
    fillRect(img, x, y + 15, 16, 1, 0xff9a9aaa);
    fillRect(img, x, y + 8, 16, 1, 0xff5a5a6a);
    fillRect(img, x, y, 16, 1, 0xff5a5a6a);
    fillRect(img, x + 1, y, 1, 16, 0xffc8c8d0);  // hand rail
}

void pasteFace(QImage& img, const QImage& kao, int icon, int x, int y) {
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i)
            if (kao.pixel(i, j) == pal::black) plot(img, x + i, y + j, kao.pixel(16 * icon + i, j));
}

QImage arena(const QImage&) {
    QImage img = blank(786, 300, pal::wall);
    // Stands: 10 rows of seats, aisles at columns 11, 24 and 37.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 50; ++c) {
            const bool aisle = c == 11 || c == 24 || c == 37;
            const int section = c < 11 ? 0 : c < 24 ? 1 : c < 37 ? 2 : 3;
            if (aisle) drawAisle(img, 16 * c, 16 * r);
            else drawSeat(img, 16 * c, 16 * r, section);
        }
    fillRect(img, 0, 160, 786, 4, 0xff1a1a26);
    // Banner strip, pure white so the record line can be printed over it.
    fillRect(img, 0, 164, 786, 27, pal::white);
    namespace w = kz::picture_words;
    outlinedText(img, QRect(12, 164, 120, 27), word(w::kCup), font(Face::Gothic, 22, true), 0xffd8283c,
                 0xffd8283c, 0, Qt::AlignLeft | Qt::AlignVCenter);
    fillRect(img, 126, 170, 4, 15, 0xfff0b020);
    fillRect(img, 132, 170, 4, 15, 0xff2850c0);
    outlinedText(img, QRect(200, 164, 320, 27), word(w::kChampionship), font(Face::Mincho, 22),
                 pal::navy, pal::navy, 0);
    const QString record = word(w::kRecord);
    if (record == QString::fromUtf8(w::kRecord)) {
        // One character to a cell, like a board of letters.
        for (int i = 0; i < record.size(); ++i)
            outlinedText(img, QRect(554 + 27 * i, 164, 24, 27), record.mid(i, 1), font(Face::Mincho, 22),
                         pal::black, pal::black, 0);
    } else {
        outlinedText(img, QRect(554, 164, 105, 27), record, font(Face::Mincho, 22), pal::black, pal::black, 0,
                     Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Wall with padded panels.
    for (int x = 0; x < 786; x += 98) {
        fillRect(img, x, 191, 98, 55, pal::wall);
        fillRect(img, x + 3, 195, 92, 47, (x / 98) % 2 ? 0xff3a6686 : 0xff447694);
        frameRect(img, x + 3, 195, 92, 47, pal::wallShade);
        fillRect(img, x + 4, 196, 90, 1, lighter(pal::wall, 0.25));
    }
    const QString boards[] = {"KEZORA", word(w::kFloorBoard), "FLOOR", "2026", word(w::kNameBoard), "JUDGES",
                              word(w::kCheerBoard), "KEZORA"};
    for (int i = 0; i < 8; ++i)
        outlinedText(img, QRect(98 * i + 3, 195, 92, 47), boards[i],
                     font(Face::Gothic, 16, true), 0xff7aa6c0, 0xff7aa6c0, 0);
    fillRect(img, 0, 246, 786, 6, pal::wallShade);  // skirting
    paintFloor(img);
    return img;
}

}  // namespace art
