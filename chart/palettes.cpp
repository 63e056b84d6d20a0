// The six built-in palettes, the choice of the current one by number and the
// cyclic colour lookup by value position.

#include "graphlet.h"

#include "platform.h"

#include <initializer_list>
#include <memory>

namespace {

std::shared_ptr<const PaletteTable> makeTable(std::initializer_list<QColor> colors)
{
    return std::make_shared<const PaletteTable>(colors);
}

} // namespace

void Graphlet::LoadPaletteValues()
{
    PaletteList = QMap<int, QString>{
        {1, QStringLiteral("Berry")},
        {2, QStringLiteral("Bright")},
        {3, QStringLiteral("Bright Pastel")},
        {4, QStringLiteral("Chocolate")},
        {5, QStringLiteral("Earth Tones")},
        {6, QStringLiteral("Gray Scale")},
    };

    PaletteBerry = makeTable({
        {138, 43, 226},
        {186, 85, 211},
        {65, 105, 225},
        {199, 21, 133},
        {0, 0, 255},
        {138, 43, 226},
        {218, 112, 214},
        {123, 104, 238},
        {192, 0, 192},
        {0, 0, 205},
        {128, 0, 128},
    });

    PaletteBright = makeTable({
        {0, 128, 0},
        {0, 0, 255},
        {128, 0, 128},
        {0, 255, 0},
        {255, 0, 255},
        {0, 128, 128},
        {255, 255, 0},
        {128, 128, 128},
        {0, 255, 255},
        {0, 0, 128},
        {128, 0, 0},
        {255, 0, 0},
        {128, 128, 0},
        {192, 192, 192},
        {255, 99, 71},
        {255, 228, 181},
    });

    PaletteBrightPastel = makeTable({
        {65, 140, 240},
        {252, 180, 65},
        {224, 64, 10},
        {5, 100, 146},
        {191, 191, 191},
        {26, 59, 105},
        {255, 227, 130},
        {18, 156, 221},
        {202, 107, 75},
        {0, 92, 219},
        {243, 210, 136},
        {80, 99, 129},
        {241, 185, 168},
        {224, 131, 10},
        {120, 147, 190},
    });

    PaletteChocolate = makeTable({
        {160, 82, 45},
        {210, 105, 30},
        {139, 0, 0},
        {205, 133, 63},
        {165, 42, 42},
        {244, 164, 96},
        {139, 69, 19},
        {192, 64, 0},
        {178, 34, 34},
        {182, 92, 58},
    });

    PaletteEarthTones = makeTable({
        {255, 128, 0},
        {184, 134, 11},
        {192, 64, 0},
        {107, 142, 35},
        {205, 133, 63},
        {192, 192, 0},
        {34, 139, 34},
        {210, 105, 30},
        {128, 128, 0},
        {30, 177, 169},
        {244, 164, 96},
        {0, 192, 0},
        {143, 188, 139},
        {178, 34, 34},
        {139, 69, 19},
        {192, 0, 0},
    });

    PaletteGrayScale = makeTable({
        {200, 200, 200},
        {189, 189, 189},
        {178, 178, 178},
        {167, 167, 167},
        {156, 156, 156},
        {145, 145, 145},
        {134, 134, 134},
        {123, 123, 123},
        {112, 112, 112},
        {101, 101, 101},
        {90, 90, 90},
        {79, 79, 79},
        {68, 68, 68},
        {57, 57, 57},
        {46, 46, 46},
        {35, 35, 35},
    });
}

void Graphlet::LoadPalette()
{
    // Shares the built-in table: before LoadPaletteValues() that is the empty
    // pointer, which getPaletteColor() reports.
    switch (nPalette) {
    case 2:
        Palette = PaletteBright;
        break;
    case 3:
        Palette = PaletteBrightPastel;
        break;
    case 4:
        Palette = PaletteChocolate;
        break;
    case 5:
        Palette = PaletteEarthTones;
        break;
    case 6:
        Palette = PaletteGrayScale;
        break;
    default:
        Palette = PaletteBerry;
        break;
    }
}

QColor Graphlet::getPaletteColor(int index)
{
    if (!Palette) {
        platform::showMessage(this, QStringLiteral("Tried to access a Nil object!"));
        return QColor(0, 0, 0);
    }
    const int n = Palette->count();
    // The remainder takes the sign of index, so multiples of n (0 among them)
    // land on the last entry.
    int key = n != 0 ? index % n : index;
    if (key == 0)
        key = n;
    // A key the table lacks (a negative index, or an empty table) draws in
    // black rather than failing the whole drawing.
    return Palette->contains(key) ? Palette->value(key) : QColor(0, 0, 0);
}
