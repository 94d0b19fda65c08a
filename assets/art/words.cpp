// The words painted into pictures, in the language being drawn.
#include "pictures.h"

#include <QTranslator>

namespace art {

namespace {
const QTranslator* gWords = nullptr;
}  // namespace

void setPictureWords(const QTranslator* translation) { gWords = translation; }

QString word(const char* source) {
    if (gWords) {
        const QString said = gWords->translate(kz::picture_words::kContext, source);
        if (!said.isEmpty()) return said;
    }
    return QString::fromUtf8(source);
}

}  // namespace art
