// The parts of a map a screen reader finds: every place on the grid, its box,
// and a point inside it where a click chooses it, even for a ring-shaped place
// (its middle is another place) or one in two pieces.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "comun.h"
#include "imagenes.h"

namespace g = globales;

namespace {

TEST(MapaAccesible, EveryPlaceHasAPointInsideItAndItsBox) {
    std::vector<std::uint8_t> reg(g::kTamPuntos3, 0);
    const auto poner = [&](int fila0, int x, int y, int n) {
        reg[(static_cast<std::size_t>(x - 1) * 636 + static_cast<std::size_t>(fila0 + y - 1)) * 4] = static_cast<std::uint8_t>(n);
    };
    for (int x = 1; x <= g::kAnchoMapa; ++x)
        for (int y = 1; y <= g::kAltoMapa; ++y) {
            const int dx = x - 100, dy = y - 100, d2 = dx * dx + dy * dy;
            if (d2 >= 30 * 30 && d2 < 40 * 40) poner(0, x, y, 1);   // a ring around 3
            else if (d2 < 10 * 10) poner(0, x, y, 3);
            if ((x <= 10 || x > 270) && y <= 10) poner(0, x, y, 2);  // two pieces far apart
        }
    for (int x = 50; x < 60; ++x) poner(196, x, 210, 4);  // a comarca at the bottom of its taller map
    g::LeerRejillas(reg.data(), reg.size());

    const auto nombre = [](int n) { return "lugar " + std::to_string(n); };
    const auto v = pantallas::PartesDelMapa(g::Rejilla::Regiones, 19, nombre);
    ASSERT_EQ(v.size(), 3u);  // places with no pixel are left out
    const ui::Rect cajas[] = {{61, 61, 140, 140}, {1, 1, 282, 11}, {91, 91, 110, 110}};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        EXPECT_EQ(v[i].name, nombre(n));
        EXPECT_EQ(v[i].role, ui::AccessibleRole::Region);
        EXPECT_EQ(v[i].rect, cajas[i]) << n;
        ASSERT_TRUE(v[i].point) << n;
        EXPECT_EQ(pantallas::NumeroEnMapa(g::Rejilla::Regiones, v[i].point->x, v[i].point->y, 19), n) << n;
    }
    const auto c = pantallas::PartesDelMapa(g::Rejilla::Comarcas, 41, nombre);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].name, "lugar 4");
    EXPECT_EQ(pantallas::NumeroEnMapa(g::Rejilla::Comarcas, c[0].point->x, c[0].point->y, 41), 4);
    EXPECT_EQ(c[0].point->y, 210);
}

}  // namespace
