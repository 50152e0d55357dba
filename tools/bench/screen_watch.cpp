// Starts a program and watches the X server's screen as the player would: when the first pixels that are not black
// appear, when the whole of its first screen is there, and what the program weighs five seconds after its start. It
// reads the screen that a virtual X server keeps in a file (`Xvfb -fbdir`), so nothing is asked of the program or of
// the server.
//
//   screen-watch --screen FILE [--write-reference FILE | --reference FILE [--fixed X,Y,W,H]] [--shots PREFIX]
//                [--trace FILE] -- PROGRAM ARGUMENTS...
//
// It prints `first SECONDS cover SHARE whole SECONDS settled SECONDS rss MIB pss MIB`: the time of the first picture
// and the share of the screen that it lit. `--write-reference` keeps the screen as it was at five seconds; a later run
// with `--reference` times when its screen was first whole: every square of it lit as much as then, and, within
// `--fixed` (the buttons of a menu, say, which unlike a background do not move), nearly all of the pixels that are
// bright then (the buttons' letters and edges) as they were then. Settled is when nearly all pixels of the fixed area
// are as they were then, the background between the buttons too, which a menu's entrance may still be lighting.
// -1 means never. `--shots` writes the first picture, the whole one and the last as PNG files; `--trace` writes the
// time of the start on the steady clock, then each look at the screen (seconds, share lit, whether whole, whether
// settled).

#include <SDL.h>
#include <SDL_image.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto restAfter = 5s;
constexpr auto pollEvery = 500us;
constexpr auto graceToQuit = 2s;
/// The screen is lit when every square of this many pixels is lit about as much as at rest.
constexpr int cellSize = 40;
/// A square is lit to within this share of its pixels.
constexpr float litTolerance = 0.02F;
/// The fixed area is shown when this share of its pixels are within this much of their colour at rest, out of 255: a
/// little room for the background that shows between buttons, and for rendering that is not exact.
constexpr double fixedShare = 0.75;
constexpr int pixelTolerance = 8;

/// The screen as the server keeps it: a window dump header, then the pixels, 32 bits each.
class Screen {
public:
    explicit Screen(const std::string& file)
    {
        const int descriptor = open(file.c_str(), O_RDONLY);
        struct stat status {};
        if (descriptor < 0 || fstat(descriptor, &status) != 0)
            throw std::runtime_error("cannot open the screen " + file);
        length = size_t(status.st_size);
        start = static_cast<const std::uint8_t*>(mmap(nullptr, length, PROT_READ, MAP_SHARED, descriptor, 0));
        close(descriptor);
        if (start == MAP_FAILED)
            throw std::runtime_error("cannot map the screen " + file);
        constexpr int headerSize = 0, bitsPerPixel = 11, bytesPerLine = 12, colourCount = 19, width = 20, height = 21;
        constexpr size_t colourEntry = 12;
        if (field(bitsPerPixel) != 32)
            throw std::runtime_error("the screen must have 32 bits a pixel");
        size = {int(field(width)), int(field(height))};
        stride = field(bytesPerLine);
        pixels = start + field(headerSize) + field(colourCount) * colourEntry;
    }
    ~Screen() { munmap(const_cast<std::uint8_t*>(start), length); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    std::uint32_t pixel(int x, int y) const
    {
        std::uint32_t value = 0;
        std::memcpy(&value, pixels + size_t(y) * stride + size_t(x) * 4, 4);
        return value & 0xffffffU;
    }

    /// A copy of the pixels as they are now, for a picture file and for the screen at rest, with the padding byte
    /// masked as `pixel` masks it: a program whose black pixels carry padding is as black in the copy as on the screen.
    std::vector<std::uint32_t> copy() const
    {
        std::vector<std::uint32_t> result(size_t(size.x) * size.y);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x)
                result[size_t(y) * size.x + x] = pixel(x, y);
        }
        return result;
    }

    SDL_Point size{};

private:
    /// The header's fields are written big-endian.
    std::uint32_t field(int index) const
    {
        const std::uint8_t* at = start + size_t(index) * 4;
        return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
    }

    const std::uint8_t* start = nullptr;
    size_t length = 0;
    size_t stride = 0;
    const std::uint8_t* pixels = nullptr;
};

/// How much of each square of the screen is not black.
struct Look {
    std::vector<float> lit;
    double cover = 0;

    static Look of(const Screen& screen)
    {
        return of(screen.size, [&screen](int x, int y) { return screen.pixel(x, y); });
    }

    static Look of(const std::vector<std::uint32_t>& pixels, SDL_Point size)
    {
        return of(size, [&](int x, int y) { return pixels[size_t(y) * size.x + x]; });
    }

    static Look of(SDL_Point size, const auto& pixel)
    {
        const int columns = size.x / cellSize, rows = size.y / cellSize;
        Look look;
        look.lit.assign(size_t(columns) * rows, 0);
        for (int y = 0; y < rows * cellSize; ++y)
            for (int x = 0; x < columns * cellSize; ++x)
                look.lit[size_t(y / cellSize) * columns + x / cellSize] += pixel(x, y) != 0 ? 1 : 0;
        constexpr float cellArea = cellSize * cellSize;
        for (float& share : look.lit) {
            look.cover += share;
            share /= cellArea;
        }
        look.cover /= double(look.lit.size()) * cellArea;
        return look;
    }

    bool isBlack() const { return cover == 0; }

    /// Every square lit at least as much as in the other look, give or take a little.
    bool covers(const Look& other) const
    {
        for (size_t cell = 0; cell < lit.size(); ++cell)
            if (lit[cell] < other.lit[cell] - litTolerance)
                return false;
        return true;
    }
};

struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    static Area parse(const std::string& text)
    {
        Area area;
        if (std::sscanf(text.c_str(), "%d,%d,%d,%d", &area.x, &area.y, &area.width, &area.height) != 4)
            throw std::runtime_error("an area is X,Y,WIDTH,HEIGHT, not " + text);
        return area;
    }
};

/// The screen once the program has settled.
struct Rest {
    std::vector<std::uint32_t> pixels;
    Look look;

    /// True once the screen lights all that it does at rest, and shows the marks of the fixed area as they are then.
    bool isMetBy(const Screen& screen, const Look& now, const std::optional<Area>& fixed) const
    {
        return now.covers(look) && (!fixed || showsFixed(screen, *fixed, Within::Marks));
    }

    /// True once the whole fixed area, the background between the marks too, is as it is at rest.
    bool isSettledIn(const Screen& screen, const Look& now, const std::optional<Area>& fixed) const
    {
        return now.covers(look) && (!fixed || showsFixed(screen, *fixed, Within::All));
    }

    void write(const std::string& file) const
    {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(pixels.data()), std::streamsize(pixels.size() * 4));
    }

    static Rest read(const std::string& file, const Screen& screen)
    {
        std::ifstream in(file, std::ios::binary);
        Rest rest;
        rest.pixels.resize(size_t(screen.size.x) * screen.size.y);
        in.read(reinterpret_cast<char*>(rest.pixels.data()), std::streamsize(rest.pixels.size() * 4));
        if (!in)
            throw std::runtime_error("cannot read the screen at rest " + file);
        // As the screen is read: a reference kept before the padding was masked is read the same.
        for (std::uint32_t& pixel : rest.pixels)
            pixel &= 0xffffffU;
        rest.look = Look::of(rest.pixels, screen.size);
        return rest;
    }

private:
    /// The marks are the pixels that are bright at rest, such as a button's letters and gilt edges: a background that
    /// is still brightening behind them, as a menu's entrance does, leaves them as they are.
    enum class Within { All, Marks };

    bool showsFixed(const Screen& screen, const Area& fixed, Within within) const
    {
        long same = 0;
        long counted = 0;
        for (int y = fixed.y; y < fixed.y + fixed.height; ++y) {
            for (int x = fixed.x; x < fixed.x + fixed.width; ++x) {
                const std::uint32_t atRest = pixels[size_t(y) * screen.size.x + x];
                if (within == Within::Marks && !isBright(atRest))
                    continue;
                ++counted;
                same += isNear(screen.pixel(x, y), atRest) ? 1 : 0;
            }
        }
        return double(same) >= fixedShare * double(counted);
    }

    static bool isBright(std::uint32_t pixel)
    {
        constexpr std::uint32_t bright = 0x80;
        return (pixel >> 16 & 0xffU) >= bright || (pixel >> 8 & 0xffU) >= bright || (pixel & 0xffU) >= bright;
    }

    static bool isNear(std::uint32_t one, std::uint32_t other)
    {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(int(one >> shift & 0xffU) - int(other >> shift & 0xffU)) > pixelTolerance)
                return false;
        return true;
    }
};

struct Options {
    std::string screenFile;
    std::string referenceIn;
    std::string referenceOut;
    std::string shots;
    std::string trace;
    std::optional<Area> fixed;
    std::vector<char*> command;
};

void writePicture(const std::vector<std::uint32_t>& pixels, SDL_Point size, const std::string& file)
{
    std::vector<std::uint32_t> copy = pixels;
    SDL_Surface* surface
        = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGB888);
    if (!surface || IMG_SavePNG(surface, file.c_str()) != 0)
        std::fprintf(stderr, "screen-watch: cannot write %s: %s\n", file.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
}

/// Resident and proportional set sizes, in MiB.
std::array<double, 2> weigh(pid_t program)
{
    std::ifstream rollup("/proc/" + std::to_string(program) + "/smaps_rollup");
    std::array<double, 2> sizes{-1, -1};
    constexpr double kibPerMib = 1024;
    for (std::string name; rollup >> name;) {
        double kib = 0;
        if (name == "Rss:" && rollup >> kib)
            sizes[0] = kib / kibPerMib;
        else if (name == "Pss:" && rollup >> kib)
            sizes[1] = kib / kibPerMib;
    }
    return sizes;
}

pid_t start(std::vector<char*> command)
{
    command.push_back(nullptr);
    const pid_t program = fork();
    if (program == 0) {
        execvp(command[0], command.data());
        std::perror(command[0]);
        std::_Exit(127);
    }
    return program;
}

void stop(pid_t program)
{
    kill(program, SIGTERM);
    for (const auto until = Clock::now() + graceToQuit; Clock::now() < until; std::this_thread::sleep_for(10ms))
        if (waitpid(program, nullptr, WNOHANG) == program)
            return;
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
}

Options parse(int argc, char** argv)
{
    Options options;
    int i = 1;
    for (; i + 1 < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        const std::string name = argv[i];
        std::string* value = name == "--screen" ? &options.screenFile
            : name == "--reference"             ? &options.referenceIn
            : name == "--write-reference"       ? &options.referenceOut
            : name == "--shots"                 ? &options.shots
            : name == "--trace"                 ? &options.trace
                                                : nullptr;
        if (name == "--fixed")
            options.fixed = Area::parse(argv[i + 1]);
        else if (value)
            *value = argv[i + 1];
        else
            throw std::runtime_error("unknown option " + name);
    }
    options.command.assign(argv + std::min(i + 1, argc), argv + argc);
    if (options.screenFile.empty() || options.command.empty())
        throw std::runtime_error("usage: screen-watch --screen FILE [--reference FILE] [--write-reference FILE] "
                                 "[--fixed X,Y,W,H] [--shots PREFIX] -- PROGRAM ARGUMENTS...");
    return options;
}

double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

int watch(const Options& options)
{
    const Screen screen(options.screenFile);
    if (!Look::of(screen).isBlack())
        throw std::runtime_error("the screen is not black before the start");
    const std::optional<Rest> reference
        = options.referenceIn.empty() ? std::nullopt : std::optional(Rest::read(options.referenceIn, screen));

    const auto started = Clock::now();
    const pid_t program = start(options.command);
    FILE* trace = options.trace.empty() ? nullptr : std::fopen(options.trace.c_str(), "w");
    if (trace)
        std::fprintf(trace, "started %.4f on the steady clock\n", seconds(started.time_since_epoch()));
    std::optional<Clock::duration> first, whole, settled;
    double firstCover = 0;
    while (Clock::now() - started < restAfter) {
        std::this_thread::sleep_for(pollEvery);
        const auto now = Clock::now();
        if (first && (!reference || settled) && !trace)
            continue;
        const Look look = Look::of(screen);
        const bool isWhole = reference && reference->isMetBy(screen, look, options.fixed);
        const bool isSettled = isWhole && reference->isSettledIn(screen, look, options.fixed);
        if (trace)
            std::fprintf(trace, "%.4f %.3f %d %d\n", seconds(now - started), look.cover, int(isWhole), int(isSettled));
        if (isSettled && !settled)
            settled = now - started;
        if (!first && !look.isBlack()) {
            first = now - started;
            firstCover = look.cover;
            if (!options.shots.empty())
                writePicture(screen.copy(), screen.size, options.shots + "-first.png");
        }
        if (isWhole && !whole) {
            whole = now - started;
            if (!options.shots.empty())
                writePicture(screen.copy(), screen.size, options.shots + "-whole.png");
        }
    }
    const auto [rss, pss] = weigh(program);
    if (!options.referenceOut.empty())
        Rest{.pixels = screen.copy()}.write(options.referenceOut);
    if (!options.shots.empty())
        writePicture(screen.copy(), screen.size, options.shots + "-rest.png");
    stop(program);
    if (trace)
        std::fclose(trace);
    const auto secondsOr = [](const std::optional<Clock::duration>& time) { return time ? seconds(*time) : -1.0; };
    std::printf("first %.4f cover %.3f whole %.4f settled %.4f rss %.1f pss %.1f\n", secondsOr(first), firstCover,
        secondsOr(whole), secondsOr(settled), rss, pss);
    return first ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return watch(parse(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "screen-watch: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
