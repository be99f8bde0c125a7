// Build-time generator: turns a 24-bit BMP picture made of few flat colours
// into C++ source that lists its solid rectangles, so that the program
// draws the picture directly instead of decoding it at every start.
//
// Usage: flatpicturegen <picture.bmp> <output.cpp> <function name>
// The output defines `std::span<const FlatRect> <function name>()`.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Run
{
    int x, width;
    std::uint32_t colour;
    bool operator<(const Run &o) const { return std::tie(x, width, colour) < std::tie(o.x, o.width, o.colour); }
};

struct Rect
{
    int x, y, width, height;
    std::uint32_t colour;
};

std::uint32_t le(const std::vector<unsigned char> &b, size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | b[at + size_t(i)];
    return v;
}

int fail(const std::string &message)
{
    std::fprintf(stderr, "flatpicturegen: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4)
        return fail("usage: flatpicturegen <picture.bmp> <output.cpp> <function name>");
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
        return fail(std::string("cannot read ") + argv[1]);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return fail(std::string(argv[1]) + " is not a BMP picture");
    const std::uint32_t pixelsAt = le(b, 10, 4);
    const int width = int(std::int32_t(le(b, 18, 4)));
    const int signedHeight = int(std::int32_t(le(b, 22, 4)));
    const int height = signedHeight < 0 ? -signedHeight : signedHeight;
    if (le(b, 28, 2) != 24 || le(b, 30, 4) != 0 || width <= 0 || width > 32767 || height == 0 || height > 32767)
        return fail(std::string(argv[1]) + " is not an uncompressed 24-bit picture");
    const size_t stride = (size_t(width) * 3 + 3) / 4 * 4;
    if (pixelsAt + stride * size_t(height) > b.size())
        return fail(std::string(argv[1]) + " is cut short");

    // Runs of one colour in each row; a run repeated in the next row at the
    // same place grows its rectangle downwards.
    std::vector<Rect> rects;
    std::map<Run, int> open; // run -> its rectangle's first row
    for (int y = 0; y <= height; ++y) {
        std::map<Run, int> next;
        if (y < height) {
            const size_t row = pixelsAt + stride * size_t(signedHeight > 0 ? height - 1 - y : y);
            for (int x = 0; x < width;) {
                const std::uint32_t colour = le(b, row + size_t(x) * 3, 3);
                int end = x + 1;
                while (end < width && le(b, row + size_t(end) * 3, 3) == colour)
                    ++end;
                const Run run{x, end - x, colour};
                const auto found = open.find(run);
                next[run] = found != open.end() ? found->second : y;
                x = end;
            }
        }
        for (const auto &[run, top] : open) {
            if (!next.count(run))
                rects.push_back({run.x, top, run.width, y - top, run.colour});
        }
        open = std::move(next);
    }

    std::ostringstream out;
    out << "// Generated at build time from " << argv[1] << " by flatpicturegen; do not edit.\n"
        << "#include \"lookup/flatpicture.h\"\n\n"
        << "namespace {\n\nconstexpr FlatRect kRects[] = {\n";
    char line[96];
    for (const Rect &r : rects) {
        std::snprintf(line, sizeof line, "    {%d, %d, %d, %d, 0x%06x},\n", r.x, r.y, r.width, r.height,
                      unsigned(r.colour));
        out << line;
    }
    out << "};\n\n} // namespace\n\n"
        << "FlatPicture " << argv[3] << "()\n{\n    return {QSize(" << width << ", " << height
        << "), kRects};\n}\n";
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file.flush())
        return fail(std::string("cannot write ") + argv[2]);
    return 0;
}
