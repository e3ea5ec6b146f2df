// The maps and their hit-test grid must agree: a click on a coloured area
// must select that area, and each region's pulsing marker must sit on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kDir = TASMIRA_PICTURES_DIR;

std::vector<unsigned char> readFile(const std::string& name) {
  std::ifstream in(kDir + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t le32(const std::vector<unsigned char>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}
uint32_t be32(const std::vector<unsigned char>& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
         uint32_t(b[at + 3]);
}

struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> rgb;  // top-down
  uint32_t at(int x, int y) const { return rgb[size_t(y) * w + x]; }
};

// Reads an uncompressed 24-bit BMP, as the program's pictures are written.
Picture readBmp(const std::string& name) {
  Picture p;
  auto b = readFile(name);
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return p;
  int w = int(le32(b, 18)), h = int(le32(b, 22));
  if (b[28] != 24 || le32(b, 30) != 0 || w <= 0 || h <= 0) return p;
  size_t off = le32(b, 10), stride = (size_t(w) * 3 + 3) & ~size_t(3);
  if (b.size() < off + stride * size_t(h)) return p;
  p.w = w;
  p.h = h;
  p.rgb.resize(size_t(w) * h);
  for (int y = 0; y < h; y++) {
    size_t row = off + size_t(h - 1 - y) * stride;
    for (int x = 0; x < w; x++) {
      size_t s = row + size_t(x) * 3;
      p.rgb[size_t(y) * w + x] = uint32_t(b[s + 2]) << 16 | uint32_t(b[s + 1]) << 8 | b[s];
    }
  }
  return p;
}

// The three byte grids of puntos3, indexed [x][y] with 1-based x and y as
// the program looks them up; index 0 is left empty.
struct Grids {
  bool ok = false;
  std::vector<std::array<uint8_t, 221>> mapa, mapac, mapam;
};

Grids readGrids() {
  Grids g;
  auto b = readFile("puntos3");
  if (b.size() != 281u * 636u * 4u) return g;
  g.mapa.assign(282, {});
  g.mapac.assign(282, {});
  g.mapam.assign(282, {});
  for (int x = 1; x <= 281; x++) {
    size_t base = size_t(x - 1) * 636;
    for (int y = 1; y <= 196; y++) g.mapa[x][y] = b[(base + y - 1) * 4];
    for (int y = 1; y <= 220; y++) g.mapac[x][y] = b[(base + 196 + y - 1) * 4];
    for (int y = 1; y <= 220; y++) g.mapam[x][y] = b[(base + 416 + y - 1) * 4];
  }
  g.ok = true;
  return g;
}

const Grids& grids() {
  static const Grids g = readGrids();
  return g;
}

struct MapCase {
  const char* file;
  int height;
  int areas;
  std::vector<std::array<uint8_t, 221>> Grids::*grid;
};

const MapCase kMaps[] = {
    {"mapa", 196, 19, &Grids::mapa},
    {"mapac", 220, 41, &Grids::mapac},
    {"mapam", 220, 28, &Grids::mapam},
};

TEST(MapGrids, FileHasOneRecordOf281BlocksWithOnlySmallNumbers) {
  auto b = readFile("puntos3");
  ASSERT_EQ(b.size(), 714864u);
  for (size_t i = 0; i < b.size(); i += 4) {
    ASSERT_LT(le32(b, i), 256u) << "integer " << i / 4 << " does not fit its low byte";
  }
}

TEST(MapGrids, EveryAreaIsPresentAndNoNumberIsOutOfRange) {
  ASSERT_TRUE(grids().ok);
  for (const auto& m : kMaps) {
    const auto& grid = grids().*(m.grid);
    std::map<int, int> pixels;
    for (int x = 1; x <= 281; x++)
      for (int y = 1; y <= m.height; y++) pixels[grid[x][y]]++;
    for (int n = 1; n <= m.areas; n++) {
      // A small area still needs a target a finger can hit.
      EXPECT_GE(pixels[n], 20) << m.file << ": area " << n << " too small";
    }
    EXPECT_LE(pixels.rbegin()->first, m.areas) << m.file;
    // The edges are sea: the program's lookup is 1-based, the picture 0-based.
    for (int x = 1; x <= 281; x++) EXPECT_EQ(grid[x][m.height], 0) << m.file << " x " << x;
    for (int y = 1; y <= m.height; y++) EXPECT_EQ(grid[281][y], 0) << m.file << " y " << y;
  }
}

TEST(MapGrids, EachRegionMarkerLiesInsideItsOwnRegion) {
  ASSERT_TRUE(grids().ok);
  const int markers[19][2] = {{102, 141}, {156, 73}, {82, 41}, {221, 100}, {204, 162},
                              {111, 42},  {128, 108}, {100, 68}, {188, 64}, {77, 111},
                              {58, 49},   {131, 60}, {114, 89}, {148, 133}, {143, 52},
                              {160, 107}, {130, 47}, {83, 171}, {136, 174}};
  for (int r = 1; r <= 19; r++) {
    int x = markers[r - 1][0], y = markers[r - 1][1];
    EXPECT_EQ(grids().mapa[x][y], r) << "marker of region " << r;
  }
  // Ceuta and Melilla are tiny: a 5 x 5 square round the marker must click.
  for (int r : {18, 19})
    for (int dx = -2; dx <= 2; dx++)
      for (int dy = -2; dy <= 2; dy++)
        EXPECT_EQ(grids().mapa[markers[r - 1][0] + dx][markers[r - 1][1] + dy], r);
}

// Pixel for pixel: every colour of a map belongs to one number of its grid,
// so a person who sees two areas sees two colours and clicks what they see.
TEST(MapGrids, PictureColoursAgreeWithTheGridPixelForPixel) {
  ASSERT_TRUE(grids().ok);
  for (const auto& m : kMaps) {
    Picture p = readBmp(m.file);
    ASSERT_EQ(p.w, 281) << m.file;
    ASSERT_EQ(p.h, m.height) << m.file;
    const auto& grid = grids().*(m.grid);
    std::map<uint32_t, std::set<int>> numbersOfColour;
    std::map<int, std::set<uint32_t>> coloursOfNumber;
    for (int x = 1; x < 281; x++) {
      for (int y = 1; y < m.height; y++) {
        numbersOfColour[p.at(x, y)].insert(grid[x][y]);
        coloursOfNumber[grid[x][y]].insert(p.at(x, y));
      }
    }
    for (const auto& [colour, numbers] : numbersOfColour)
      EXPECT_EQ(numbers.size(), 1u) << m.file << ": colour " << std::hex << colour
                                    << " is drawn on " << numbers.size() << " areas";
    // Each area shows a fill and a darker border, no more.
    for (int n = 1; n <= m.areas; n++)
      EXPECT_LE(coloursOfNumber[n].size(), 2u) << m.file << ": area " << n;
  }
}

}  // namespace

namespace {

// Width and height of a PNG, from its header chunk.
std::pair<int, int> pngSize(const std::string& name) {
  auto b = readFile(name);
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (b.size() < 24 || !std::equal(sig, sig + 8, b.begin())) return {0, 0};
  return {int(be32(b, 16)), int(be32(b, 20))};
}

// The pictures the screens load by name, with the sizes their layouts assume.
TEST(Pictures, SharedBitmapsAreReadable24BitBmpsOfTheirSizes) {
  struct Case { const char* file; int w, h; };
  const Case cases[] = {
      {"chica.bmp", 96, 176}, {"parte", 174, 305}, {"heli.bmp", 72, 48},
      {"suelo", 64, 64},      {"marcode", 24, 64}, {"marcoiz", 24, 64},
      {"marcoar", 64, 24},    {"imagen", 100, 270}, {"rotulon.bmp", 130, 86},
  };
  for (const auto& c : cases) {
    Picture p = readBmp(c.file);
    EXPECT_EQ(p.w, c.w) << c.file;
    EXPECT_EQ(p.h, c.h) << c.file;
  }
}

TEST(Pictures, PictureListsHoldTheFramesTheScreensIndex) {
  struct Case { const char* file; int frameW, frameH, frames; };
  const Case cases[] = {
      {"ImageListGuia.png", 56, 168, 8},  {"ImageListPuerta.png", 56, 168, 5},
      {"ImageListIconos.png", 32, 32, 44}, {"ImageListRamas.png", 40, 40, 6},
      {"ImageListVinetas.png", 16, 16, 4}, {"Bocadillo1.png", 300, 148, 1},
      {"BotonesLomce.png", 32, 32, 40},    {"ImageListFlechas.png", 32, 32, 4},
      {"muro.png", 120, 20, 1},
      {"BotonesItinerarios.png", 24, 24, 50}, {"ImageListPdf.png", 32, 32, 2},
      {"ImageListEstad.png", 32, 32, 4},       {"BitImplanta.png", 32, 32, 1},
      {"BitRetro.png", 32, 32, 1},
  };
  for (const auto& c : cases) {
    auto [w, h] = pngSize(c.file);
    EXPECT_EQ(w, c.frameW * c.frames) << c.file;
    EXPECT_EQ(h, c.frameH) << c.file;
  }
}

}  // namespace
