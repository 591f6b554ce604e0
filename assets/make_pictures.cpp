// Builds the BMP pictures (the game's three and the 16 px icon) from the pixel maps in assets/maps (see its README).
#include "assets/picture.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What a legend character stands for.
struct Ink {
    enum class Kind { Colour, Ground, Cork, Clear } kind = Kind::Colour;
    Colour colour;
};

// The cork recipe: a few base shades mixed in grains, and rare single specks.
struct Cork {
    std::vector<Colour> bases;   // from most to least common
    std::vector<Colour> specks;  // each a single pixel here and there
};

class MapError : public std::runtime_error {
public:
    MapError(const std::string& file, int line, const std::string& what)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}
};

// A fixed integer hash, so the cork is the same on every machine and every run.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t salt) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ (std::uint64_t{x} << 32) ^ (std::uint64_t{y} << 8) ^ salt;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}

// Smooth value noise in 0..255 over cells of `cell` pixels, integer only.
int valueNoise(int x, int y, int cell, std::uint32_t salt) {
    const int cx = x / cell, cy = y / cell;
    const int fx = x % cell, fy = y % cell;
    auto corner = [&](int dx, int dy) {
        return static_cast<int>(hash(static_cast<std::uint32_t>(cx + dx), static_cast<std::uint32_t>(cy + dy), salt) & 0xFF);
    };
    const int top = corner(0, 0) * (cell - fx) + corner(1, 0) * fx;
    const int bottom = corner(0, 1) * (cell - fx) + corner(1, 1) * fx;
    return (top * (cell - fy) + bottom * fy) / (cell * cell);
}

Colour corkAt(const Cork& cork, int x, int y) {
    const auto ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y);
    // About one pixel in seventy is a speck of something dark, red or blue caught in the cork.
    const std::uint32_t speck = hash(ux, uy, 7) % 70;
    if (!cork.specks.empty() && speck == 0) return cork.specks[hash(ux, uy, 11) % cork.specks.size()];
    // Grains: coarse blotches roughened by per-pixel grit, then cut into bands of the base shades.
    const int coarse = valueNoise(x, y, 3, 1);
    const int broad = valueNoise(x, y, 9, 2);
    const int grit = static_cast<int>(hash(ux, uy, 3) & 0xFF);
    const int v = (coarse * 4 + broad * 2 + grit * 2) / 8;
    // Thresholds tuned by eye: most of the cork is the first shade, the last shade is the darkest grain.
    static constexpr std::array<int, 2> cuts{132, 98};
    for (std::size_t i = 0; i + 1 < cork.bases.size() && i < cuts.size(); ++i)
        if (v >= cuts[i]) return cork.bases[i];
    return cork.bases.back();
}

class MapReader {
public:
    explicit MapReader(std::string fileName) : file_(std::move(fileName)) {}

    Picture read() {
        std::ifstream in(file_);
        if (!in) throw std::runtime_error("cannot open " + file_);
        std::string text;
        while (std::getline(in, text)) {
            if (!text.empty() && text.back() == '\r') text.pop_back();
            lines_.push_back(text);
        }
        for (next_ = 0; next_ < lines_.size();) {
            const std::size_t at = next_++;
            const std::string& text_line = lines_[at];
            if (text_line.empty() || text_line[0] == '#') continue;
            directive(at, text_line);
        }
        if (!sized_) fail(0, "no size given");
        for (std::size_t i = 0; i < painted_.size(); ++i)
            if (!painted_[i])
                fail(0, "pixel (" + std::to_string(static_cast<int>(i) % picture_.width) + "," +
                            std::to_string(static_cast<int>(i) / picture_.width) + ") is never painted");
        return picture_;
    }

private:
    [[noreturn]] void fail(std::size_t line, const std::string& what) const {
        throw MapError(file_, static_cast<int>(line) + 1, what);
    }

    void directive(std::size_t line, const std::string& text) {
        std::istringstream words(text.substr(0, text.find('#')));  // a directive may end in a comment
        std::string word;
        words >> word;
        if (word == "size") {
            int w = 0, h = 0;
            if (!(words >> w >> h) || w <= 0 || h <= 0 || w > 4096 || h > 4096) fail(line, "bad size");
            picture_ = Picture(w, h);
            painted_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), false);
            sized_ = true;
        } else if (word == "colour") {
            legend(line, words);
        } else if (word == "cork") {
            corkRecipe(line, words);
        } else if (word == "fill") {
            needSize(line);
            const char c = character(line, words);
            for (int y = 0; y < picture_.height; ++y)
                for (int x = 0; x < picture_.width; ++x) paint(line, x, y, c, c);
        } else if (word == "rect") {
            needSize(line);
            int x = 0, y = 0, w = 0, h = 0;
            if (!(words >> x >> y >> w >> h)) fail(line, "rect wants X Y W H C");
            const char c = character(line, words);
            for (int dy = 0; dy < h; ++dy)
                for (int dx = 0; dx < w; ++dx) paint(line, x + dx, y + dy, c, c);
        } else if (word == "stamp") {
            needSize(line);
            std::vector<int> numbers;
            for (int n = 0; words >> n;) numbers.push_back(n);
            if (numbers.empty() || numbers.size() % 2 != 0 || !words.eof())
                fail(line, "stamp wants one or more X Y pairs");
            const auto block = rows(line);
            for (std::size_t i = 0; i < numbers.size(); i += 2) draw(block, numbers[i], numbers[i + 1], '\0', '\0');
        } else if (word == "symbol") {
            needSize(line);
            int row = 0;
            if (!(words >> row) || row < 0) fail(line, "symbol wants ROW A B C");
            std::array<char, 3> grounds{};
            for (char& g : grounds) g = character(line, words);
            const auto block = rows(line);
            if (block.rows.size() != 32 || block.rows[0].size() != 32) fail(line, "a symbol is 32 x 32");
            const char ground = groundCharacter(line);
            for (std::size_t column = 0; column < grounds.size(); ++column)
                draw(block, static_cast<int>(column) * 32, row * 32, ground, grounds[column]);
        } else if (word == "copy") {
            needSize(line);
            int x = 0, y = 0, w = 0, h = 0, tx = 0, ty = 0;
            if (!(words >> x >> y >> w >> h >> tx >> ty)) fail(line, "copy wants X Y W H TX TY");
            for (int dy = 0; dy < h; ++dy)
                for (int dx = 0; dx < w; ++dx) {
                    inside(line, x + dx, y + dy);
                    if (!painted_[index(x + dx, y + dy)]) fail(line, "copying a pixel never painted");
                    inside(line, tx + dx, ty + dy);
                    picture_.set(tx + dx, ty + dy, picture_.at(x + dx, y + dy));
                    painted_[index(tx + dx, ty + dy)] = true;
                }
        } else {
            fail(line, "unknown directive '" + word + "'");
        }
    }

    void legend(std::size_t line, std::istringstream& words) {
        std::string key, what;
        if (!(words >> key >> what) || key.size() != 1 || key[0] == '#')
            fail(line, "colour wants C R G B, or C ground|cork|clear ('#' starts a comment, so it cannot be a colour)");
        Ink ink;
        if (what == "ground") {
            ink.kind = Ink::Kind::Ground;
        } else if (what == "cork") {
            ink.kind = Ink::Kind::Cork;
        } else if (what == "clear") {
            ink.kind = Ink::Kind::Clear;
        } else {
            int r = 0, g = 0, b = 0;
            std::istringstream red(what);
            if (!(red >> r) || !(words >> g >> b) || r < 0 || g < 0 || b < 0 || r > 255 || g > 255 || b > 255)
                fail(line, "bad colour");
            ink.colour = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
        }
        if (!legend_.emplace(key[0], ink).second) fail(line, std::string("'") + key + "' is already in the legend");
    }

    void corkRecipe(std::size_t line, std::istringstream& words) {
        std::string part;
        bool specks = false;
        while (words >> part) {
            if (part == "/") {
                specks = true;
                continue;
            }
            if (part.size() != 1) fail(line, "cork wants single legend characters");
            const Ink& ink = lookUp(line, part[0]);
            if (ink.kind != Ink::Kind::Colour) fail(line, "cork is made of plain colours");
            (specks ? cork_.specks : cork_.bases).push_back(ink.colour);
        }
        if (cork_.bases.empty()) fail(line, "cork wants at least one base colour");
    }

    struct Block {
        std::size_t line;
        std::vector<std::string> rows;
    };

    // The rows that follow a stamp or symbol, up to `end`.
    Block rows(std::size_t line) {
        Block block{line, {}};
        for (;;) {
            if (next_ >= lines_.size()) fail(line, "rows without an end");
            const std::string& text = lines_[next_++];
            if (text == "end") break;
            if (!block.rows.empty() && text.size() != block.rows[0].size())
                fail(next_ - 1, "row is " + std::to_string(text.size()) + " wide, not " +
                                    std::to_string(block.rows[0].size()));
            block.rows.push_back(text);
        }
        if (block.rows.empty() || block.rows[0].empty()) fail(line, "no rows");
        return block;
    }

    void draw(const Block& block, int left, int top, char from, char to) {
        for (std::size_t dy = 0; dy < block.rows.size(); ++dy)
            for (std::size_t dx = 0; dx < block.rows[dy].size(); ++dx) {
                const char c = block.rows[dy][dx];
                paint(block.line + 1 + dy, left + static_cast<int>(dx), top + static_cast<int>(dy),
                      c == from ? to : c, c);
            }
    }

    void paint(std::size_t line, int x, int y, char c, char shown) {
        const Ink& ink = lookUp(line, c);
        if (ink.kind == Ink::Kind::Clear) return;
        inside(line, x, y);
        switch (ink.kind) {
            case Ink::Kind::Colour: picture_.set(x, y, ink.colour); break;
            case Ink::Kind::Cork:
                if (cork_.bases.empty()) fail(line, "cork used before its recipe");
                picture_.set(x, y, corkAt(cork_, x, y));
                break;
            case Ink::Kind::Ground: fail(line, std::string("'") + shown + "' is the ground: only a symbol repaints it");
            case Ink::Kind::Clear: break;
        }
        painted_[index(x, y)] = true;
    }

    char groundCharacter(std::size_t line) const {
        for (const auto& [c, ink] : legend_)
            if (ink.kind == Ink::Kind::Ground) return c;
        fail(line, "a symbol needs a ground character in the legend");
    }

    const Ink& lookUp(std::size_t line, char c) const {
        const auto found = legend_.find(c);
        if (found == legend_.end()) fail(line, std::string("'") + c + "' is not in the legend");
        return found->second;
    }

    char character(std::size_t line, std::istringstream& words) const {
        std::string c;
        if (!(words >> c) || c.size() != 1) fail(line, "expected a legend character");
        lookUp(line, c[0]);
        return c[0];
    }

    void needSize(std::size_t line) const {
        if (!sized_) fail(line, "size must come first");
    }

    void inside(std::size_t line, int x, int y) const {
        if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height)
            fail(line, std::to_string(x) + "," + std::to_string(y) + " is outside the picture");
    }

    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * picture_.width + x); }

    std::string file_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::map<char, Ink> legend_;
    Cork cork_;
    Picture picture_;
    std::vector<bool> painted_;
    bool sized_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_pictures <assets-dir>\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    try {
        for (const char* name : {"background", "sprites", "icon", "icon16"}) {
            const Picture picture = MapReader((assets / "maps" / (std::string(name) + ".txt")).string()).read();
            const std::vector<std::uint8_t> bytes = encodeBmp16(picture);
            const auto out = assets / (std::string(name) + ".bmp");
            std::ofstream file(out, std::ios::binary);
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!file) throw std::runtime_error("cannot write " + out.string());
            std::cout << out.string() << ": " << picture.width << " x " << picture.height << ", "
                      << picture.palette().size() << " colours\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "make_pictures: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
