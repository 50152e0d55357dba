/*
 * Runs sox, abc2midi, fluidsynth, espeak-ng and flite as child processes that pass sound along as
 * files in a scratch folder. Scores and speech become a WAV first, which is then read like a
 * recording. What sox leaves as raw floats is loaded into a Wave and loses its silent end. The
 * scratch files have fixed names, so each call may overwrite those of the last, and calls on one
 * Studio must not overlap.
 */
#include "Studio.h"

#include <glib.h>
#include <memory>

namespace vantor::bake {

namespace {

constexpr auto longestReverb = "4";
constexpr auto oggQuality = "3";
constexpr std::string_view russianPrefix = "ru+";
const std::set<std::string> englishVoices{"awb", "kal16", "rms", "slt"};
// With -R sox draws the same random numbers on every run, so the same input and effects give the
// same sound.
const Words soxCommand{"sox", "-V1", "-R", "--no-dither"};

Words operator+(Words words, const Words& more)
{
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

/// Runs a program, with no shell between, and returns what it printed.
std::string run(Words command)
{
    // The pointers lead into the words of `command`, which must stay unchanged until the program
    // has ended.
    std::vector<char*> arguments;
    for (auto& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    char* out = nullptr;
    char* errors = nullptr;
    int status = 0;
    if (!g_spawn_sync(
            nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &errors, &status, nullptr))
        throw std::runtime_error("cannot run " + command.front());
    const std::unique_ptr<char, decltype(&g_free)> ownedOut(out, g_free), ownedErrors(errors, g_free);
    std::string printed = std::string(errors) + out;
    if (status != 0)
        throw std::runtime_error(command.front() + " failed: " + printed);
    return printed;
}

} // namespace

Studio::Studio(const fs::path& folder, int channels)
    : scratch(folder / "scratch")
    , channels(channels)
{
    fs::create_directories(scratch);
}

Studio::~Studio()
{
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}

Wave Studio::synthesise(const Words& effects) const
{
    return sox({"-r", std::to_string(sampleRate), "-c", std::to_string(channels), "-n"}, effects);
}

Wave Studio::read(const fs::path& file, const Words& effects) const
{
    // Halving the input leaves headroom for resampling and effects. `rate` goes first so that the
    // effects already work at sampleRate.
    return sox({"-v", "0.5", file}, Words{"rate", std::to_string(sampleRate)} + effects);
}

Wave Studio::perform(const fs::path& score, const Words& effects) const
{
    const fs::path midi = scratch / "score.mid", wav = scratch / "score.wav";
    const std::string remarks = run({"abc2midi", score, "-o", midi});
    // A zero exit status is not enough here: the printed text is searched too, and the rest of the
    // line from "Error" on goes into the exception.
    if (const auto at = remarks.find("Error"); at != remarks.npos)
        throw std::runtime_error(score.string() + ": " + remarks.substr(at, remarks.find('\n', at) - at));
    run({"fluidsynth", "-niq", "-g", "0.3", "-r", std::to_string(sampleRate), "-O", "float", "-F", wav, SOUND_FONT,
        midi});
    return read(wav, effects);
}

Wave Studio::say(const std::string& voice, const std::string& text, const Words& effects) const
{
    const fs::path wav = scratch / "speech.wav";
    if (voice.starts_with(russianPrefix))
        run({"espeak-ng", "-v", voice, "-s", "150", "-w", wav, "--", text});
    else if (englishVoices.contains(voice))
        run({"flite", "-voice", voice, "-t", text, "-o", wav});
    else
        throw std::runtime_error("there is no voice " + voice);
    return read(wav, effects);
}

Wave Studio::shape(const Wave& wave, const Words& effects) const
{
    const fs::path file = scratch / "in.f32";
    wave.save(file);
    return sox(raw(file), effects);
}

void Studio::encode(const Wave& wave, const fs::path& ogg) const
{
    const fs::path file = scratch / "in.f32";
    wave.save(file);
    run(soxCommand + raw(file) + Words{"-C", oggQuality, ogg});
}

Words Studio::raw(const fs::path& file) const
{
    // An .f32 file has no header, so sox must be told its rate and channels just before its name.
    return {"-r", std::to_string(sampleRate), "-c", std::to_string(channels), file};
}

Wave Studio::sox(const Words& input, const Words& effects) const
{
    const fs::path file = scratch / "out.f32";
    Words command = soxCommand + input + raw(file);
    // The words "reverb 50" become "pad 0 4 reverb 50": four seconds of silence for the tail to
    // ring in, whose unused end trimSilentEnd takes off again.
    for (const auto& word : effects) {
        // sox cuts a reverb off where its input ends.
        if (word == "reverb")
            command = command + Words{"pad", "0", longestReverb};
        command.push_back(word);
    }
    run(command);
    Wave wave = Wave::load(file, channels);
    wave.trimSilentEnd();
    return wave;
}

} // namespace vantor::bake
