// Font substitutions for machines without the Microsoft fonts.
#include "FontStandIns.h"

#include "Twips.h"

#include <QFont>

namespace screens {

void installFontStandIns() {
    QFont::insertSubstitution(ComicSans, QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(MsSansSerif, QStringLiteral("Liberation Sans"));
}

} // namespace screens
