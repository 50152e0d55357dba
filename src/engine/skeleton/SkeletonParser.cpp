/*
 * Turns the text of a skeleton into SkeletonData. The lines of the file and its includes are
 * gathered into one list, which is then gone through twice: first to register the names of the
 * bones, then to read each line by its first word. What a line means can depend on those before
 * it, as the art collection, the clip and the open animation stay in force until replaced. `line`
 * is the shared cursor: word() and fail() look at it, so each loop sets it before anything else.
 * At the end the last animation is built and assembled joints become offsets from their parents.
 */
#include "engine/skeleton/SkeletonParser.h"

#include "engine/scene/Object.h"
#include "engine/skeleton/AnimationBuilder.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <span>

namespace vantor {
namespace {

using Data = SkeletonData;
using Words = std::vector<std::string_view>;
using Settings = AnimationBuilder::Settings;

const std::map<std::string_view, Data::Easing> easings{{"smooth", Data::Easing::Smooth},
    {"linear", Data::Easing::Linear}, {"in", Data::Easing::In}, {"out", Data::Easing::Out},
    {"back", Data::Easing::Back}, {"step", Data::Easing::Step}};

const std::map<std::string_view, std::vector<Data::Channel>> channelsByLetter{{"x", {Data::X}}, {"y", {Data::Y}},
    {"r", {Data::Rotation}}, {"s", {Data::ScaleX, Data::ScaleY}}, {"sx", {Data::ScaleX}}, {"sy", {Data::ScaleY}},
    {"a", {Data::Alpha}}};

// The words are views into `text`, which must outlive them. Runs of separators give no empty
// words; after the last word `end` is npos, which also ends the search.
Words split(std::string_view text, std::string_view separators = " \t\r")
{
    Words words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

// Without the separator everything is in the first half. An empty second half therefore also
// stands for "not there": "head=" and "head" look alike to the callers.
std::pair<std::string_view, std::string_view> cutAt(std::string_view text, std::string_view separator)
{
    const size_t at = text.find(separator);
    if (at == text.npos)
        return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

/// "head words: body".
struct Line {
    std::string_view file;
    int number = 0;
    Words head;
    std::string_view body;
};

std::vector<Line> readLines(std::string_view file, std::string_view text)
{
    std::vector<Line> lines;
    for (int number = 1; !text.empty(); ++number) {
        const auto [line, remainder] = cutAt(text, "\n");
        // Only a "#" with a blank after it starts a comment, so that a colour such as #ff8000
        // survives.
        const std::string_view statement = cutAt(line, "# ").first;
        // A text has no body, and its key may hold a colon.
        const auto [head, body] = cutAt(statement, statement.starts_with("text ") ? "\n" : ":");
        // A lone "#" at the end of a line has no blank to be cut at, so it is dropped here.
        // Skipped lines still count, which keeps the numbers in error messages true to the file.
        if (Words words = split(head); !words.empty() && words[0] != "#")
            lines.push_back({file, number, std::move(words), body});
        text = remainder;
    }
    return lines;
}

class Parser {
public:
    Parser(std::string_view name, const SkeletonFiles& includes)
        : includes(includes)
        , collection(name)
    {
        data.name = name;
        // Has to be the first entry, because SkeletonData::root is position 0. It also makes
        // "root" a taken name for the bones of the file.
        data.bones.push_back({.name = "root"});
        data.skins.push_back({.name = "default"});
    }

    SkeletonData parse(std::string_view text)
    {
        // The gathered lines are views into `text` and `includedTexts`, so both must stay in place
        // until the parsing is over.
        gatherLines(data.name, text);
        // Bones are listed in drawing order, so a child may well come before its parent.
        for (const Line& each : lines) {
            line = each;
            if (word(0) == "bone" || word(0) == "part" || word(0) == "text")
                addNamed(data.bones, word(1));
        }
        // This pass must keep the order of the file, as art, clip and anim lines act on those that
        // follow.
        for (const Line& each : lines) {
            line = each;
            readLine();
        }
        // An animation is closed by the next "anim" line, which the last one does not have.
        finishAnimation();
        measureJointsFromParents();
        return std::move(data);
    }

private:
    // The lines of an included file take the place of its "include" line, so its art and clip stay
    // in force for the lines after it.
    void gatherLines(std::string_view file, std::string_view text)
    {
        for (const Line& each : readLines(file, text)) {
            line = each;
            if (word(0) == "include")
                include(word(1));
            else
                lines.push_back(each);
        }
    }

    void include(std::string_view file)
    {
        // A file may come in only once, even by way of different files, which also stops includes
        // that go round in a circle.
        if (file == data.name || includedTexts.contains(file))
            fail("already included:", file);
        auto text = includes ? includes(file) : std::nullopt;
        if (!text)
            fail("there is no file", file);
        // The text is stored before its lines are gathered, since they point into it. A map never
        // moves its entries, so later includes leave those views valid.
        gatherLines(file, includedTexts[file] = std::move(*text));
    }

    void readLine()
    {
        static const std::map<std::string_view, void (Parser::*)()> readers{{"art", &Parser::readArt},
            {"bone", &Parser::readBone}, {"part", &Parser::readBone}, {"text", &Parser::readText},
            {"clip", &Parser::readClip}, {"ik", &Parser::readLimb}, {"alias", &Parser::readAliases},
            {"skin", &Parser::readSkin}, {"pose", &Parser::readPose}, {"anim", &Parser::readAnimation},
            {"wave", &Parser::readWave}};
        const auto reader = readers.find(word(0));
        // A key line begins with its time instead of a fixed word, so whatever is not in the table
        // is tried as one.
        if (reader != readers.end())
            (this->*reader->second)();
        else
            readKey();
    }

    void readArt()
    {
        collection = word(1);
        isAssembled = hasWord(2);
        if (isAssembled && word(2) != "assembled")
            fail("unknown word", word(2));
    }

    void readBone()
    {
        const int index = placeBone();
        Data::Bone& bone = data.bones[index];
        // On assembled art the written position is at once the joint and the pivot: a part at 120
        // 80 has its drawing moved back by 120 80, so at rest it lies where its page has it.
        // Copied before setRest(), whose extra x and y shift the part but not its pivot.
        if (word(0) == "part" && isAssembled) {
            bone.pivotX = bone.rest[Data::X];
            bone.pivotY = bone.rest[Data::Y];
        }
        // The first five words are fixed, so a bone may itself be called "snap". The word is taken
        // off because readValues() would refuse it as an unknown value.
        if (word(0) == "part" && line.head.size() > 5 && line.head.back() == "snap") {
            bone.isSnapped = true;
            line.head.pop_back();
        }
        const Settings settings = setRest(index, 5);
        // A part shows the attachment of its own name unless the line chose another. "=-" counts
        // as a choice too and leaves the part empty.
        if (word(0) == "part" && !settings.contains({index, Data::Attachment}))
            bone.rest[Data::Attachment] = static_cast<float>(attachment(bone.name));
    }

    void readText()
    {
        const int index = placeBone();
        std::string key(word(5));
        // Words are split at blanks, so a key writes its own blanks as "~".
        std::ranges::replace(key, '~', ' ');
        data.bones[index].caption = {key, number(word(6)), number(word(7))};
        setRest(index, 8);
    }

    int placeBone()
    {
        const int index = bone(word(1));
        const int parent = bone(word(2));
        // Bones not placed yet have no parent, so the walk ends, and the line that would close a
        // circle is the one that fails. A circle would make the walks up the parents in
        // SkeletonPose endless.
        for (int above = parent; above != Data::none; above = data.bones[above].parent) {
            if (above == index)
                fail("a bone hangs from itself:", word(1));
        }
        Data::Bone& placed = data.bones[index];
        placed.parent = parent;
        placed.clip = clip;
        placed.rest[Data::X] = number(word(3));
        placed.rest[Data::Y] = number(word(4));
        if (isAssembled)
            assembledJoints[index] = {placed.rest[Data::X], placed.rest[Data::Y]};
        return index;
    }

    Settings setRest(int index, size_t firstWord)
    {
        Settings settings;
        readValues(index, std::span(line.head).subspan(firstWord), settings);
        for (const auto& [target, value] : settings) {
            float& rest = data.bones[index].rest[target.second];
            // Position and rotation add to what is there, the rest replaces it: "bone arm body 10
            // 20 x5 a0.5" rests at x 15 with alpha 0.5. This relies on X, Y and Rotation coming
            // first in Channel.
            rest = target.second <= Data::Rotation ? rest + value : value;
        }
        return settings;
    }

    void measureJointsFromParents()
    {
        // Runs after all lines, as a child may come before its parent. The parents' positions come
        // from the untouched copies, so the order does not matter: a child at 120 80 under a
        // parent at 100 50 rests at 20 30. A parent from outside assembled art leaves its child as
        // written.
        for (const auto& [index, joint] : assembledJoints) {
            Data::Bone& child = data.bones[index];
            if (const auto parent = assembledJoints.find(child.parent); parent != assembledJoints.end()) {
                child.rest[Data::X] -= parent->second.first;
                child.rest[Data::Y] -= parent->second.second;
            }
        }
    }

    void readClip()
    {
        // The new clip holds for the bones placed after it, until another "clip" line; "clip -"
        // ends it. Its position is the size of the list before it is added.
        clip = word(1) == "-" ? Data::none : static_cast<int>(data.clips.size());
        if (clip != Data::none)
            data.clips.push_back({bone(word(1)), number(word(2)), number(word(3)), number(word(4)), number(word(5))});
    }

    void readLimb()
    {
        const int end = bone(word(1));
        const int lower = data.bones[end].parent;
        // A bone that is not placed yet has the parent -1, so it fails here too, and the first
        // test keeps that -1 from being used as an index. The "ik" line must therefore come after
        // those of its bones.
        if (lower <= Data::root || data.bones[lower].parent <= Data::root)
            fail("two bones must already stand above", word(1));
        data.limbs.push_back({end, hasWord(2) ? bone(word(2)) : Data::root});
    }

    void readAliases()
    {
        for (const std::string_view sprite : split(line.body))
            addNamed(data.attachments, fmt::format("{}{}", word(1), sprite)).picture = picture(sprite);
    }

    void readSkin()
    {
        Data::Skin& skin = addNamed(data.skins, word(1));
        for (const std::string_view entry : split(line.body, " \t\r,")) {
            const auto [name, sprite] = cutAt(entry, "=");
            // An entry without "=" takes the sprite named after the skin: "head" in the skin red
            // shows head_red, "head=hat" shows hat.
            skin.replacements[attachment(name)]
                = sprite.empty() ? picture(fmt::format("{}_{}", name, skin.name)) : picture(sprite);
        }
    }

    void readPose()
    {
        // A pose can be built from earlier ones, but not from later ones. "rest" is there from the
        // start and cannot be defined again.
        if (!poses.emplace(word(1), readItems().settings).second)
            fail("there already is a pose", word(1));
    }

    void readAnimation()
    {
        // Must come before the new entry is added, because the finished animation is written over
        // the last one in the list.
        finishAnimation();
        Data::Animation& started = addNamed(data.animations, word(1));
        defaultEasing = Data::Easing::Smooth;
        // Easings and the duration may come in either order. The word(1) above has already failed
        // if there are fewer than two words, so the span stays in range.
        for (const std::string_view option : std::span(line.head).subspan(2)) {
            if (easings.contains(option))
                defaultEasing = easings.at(option);
            else
                started.duration = number(option);
        }
        builder.emplace(started);
    }

    void finishAnimation()
    {
        if (builder)
            data.animations.back() = builder->build(data.bones);
    }

    AnimationBuilder& animation()
    {
        if (!builder)
            fail("unknown, or outside an animation:", word(0));
        return *builder;
    }

    void readWave()
    {
        const float period = number(word(1));
        const float phase = hasWord(2) ? number(word(2)) : 0;
        // SkeletonPose divides the time by the period.
        if (period <= 0)
            fail("a period must be above zero:", word(1));
        for (const auto& [target, amplitude] : readItems().settings) {
            if (target.second > Data::Alpha)
                fail("a colour or an attachment cannot wave:", data.bones[target.first].name);
            animation().add(Data::Wave{target.first, target.second, amplitude, period, phase});
        }
    }

    void readKey()
    {
        AnimationBuilder& current = animation();
        AnimationBuilder::KeyLine key = readItems();
        // "0.2-0.5" is a span with its start at 0.2 and its time at 0.5, while "0.5" has the time
        // alone. A negative time fails, since nothing stands before its minus.
        const auto [first, second] = cutAt(word(0), "-");
        key.time = number(second.empty() ? first : second);
        if (!second.empty())
            key.start = number(first);
        if (key.start > key.time)
            fail("a span runs backwards:", word(0));
        if (hasWord(1) && !easings.contains(word(1)))
            fail("unknown easing", word(1));
        key.easing = hasWord(1) ? easings.at(word(1)) : defaultEasing;

        for (const std::string_view each : split(line.body, " \t\r,")) {
            // Cues are picked out here because readItems() skips them. On a span they are raised
            // at its end.
            if (each.starts_with('!'))
                current.add(Data::Cue{key.time, std::string(each.substr(1))});
        }
        current.add(std::move(key));
    }

    /// The poses and the "bone values" entries after the colon; later ones override earlier ones.
    AnimationBuilder::KeyLine readItems()
    {
        AnimationBuilder::KeyLine key;
        for (const std::string_view item : split(line.body, ",")) {
            const Words words = split(item);
            if (words.empty() || words[0].starts_with('!'))
                continue;
            // A bone always has values after it, so a single word can only be a pose. Overriding
            // goes value by value: "crouch, arm r10" keeps whatever else crouch sets on the arm.
            if (words.size() > 1) {
                readValues(bone(words[0]), std::span(words).subspan(1), key.settings);
                continue;
            }
            if (!poses.contains(words[0]))
                fail("unknown pose", words[0]);
            for (const auto& [target, value] : poses.at(words[0]))
                key.settings[target] = value;
            // Needed beside the settings, since "rest" has none and would otherwise look like a
            // line that sets nothing.
            key.isWholePose = true;
        }
        return key;
    }

    void readValues(int index, std::span<const std::string_view> words, Settings& settings)
    {
        for (const std::string_view value : words) {
            if (value.starts_with('=')) {
                const int shown = value == "=-" ? Data::none : attachment(value.substr(1));
                settings[{index, Data::Attachment}] = static_cast<float>(shown);
            } else if (value.starts_with('#')) {
                readTint(index, value, settings);
            } else {
                // The letters end at the first sign, point or digit: "sx-0.5" is sx and -0.5. One
                // entry may set two channels, as "s2" does with both scales.
                const std::string_view letters = value.substr(0, value.find_first_of("-.0123456789"));
                if (!channelsByLetter.contains(letters))
                    fail("unknown value", value);
                for (const Data::Channel channel : channelsByLetter.at(letters))
                    settings[{index, channel}] = number(value.substr(letters.size()));
            }
        }
    }

    void readTint(int index, std::string_view value, Settings& settings) const
    {
        unsigned rgb = 0;
        const char* end = value.data() + value.size();
        if (value.size() != 7 || std::from_chars(value.data() + 1, end, rgb, 16).ptr != end)
            fail("not a colour:", value);
        // Takes the lowest byte first, hence blue before red: #ff8000 gives blue 0, green 128/255
        // and red 1.
        for (const Data::Channel channel : {Data::Blue, Data::Green, Data::Red}) {
            settings[{index, channel}] = static_cast<float>(rgb & 0xff) / 255;
            rgb >>= 8;
        }
    }

    Data::Picture picture(std::string_view name) const
    {
        const auto [first, second] = cutAt(name, "/");
        if (second.empty())
            return {collection, std::string(name)};
        return {std::string(first), std::string(second)};
    }

    int attachment(std::string_view name)
    {
        // An unknown name becomes an attachment with the picture of that name. The collection in
        // force at this first use is kept, whatever "art" lines follow.
        if (Data::indexOf(data.attachments, name) == Data::none)
            data.attachments.push_back({std::string(name), picture(name)});
        return Data::indexOf(data.attachments, name);
    }

    int bone(std::string_view name) const
    {
        const int index = Data::indexOf(data.bones, name);
        if (index == Data::none)
            fail("unknown bone", name);
        return index;
    }

    template <class Named>
    Named& addNamed(std::vector<Named>& list, std::string_view name) const
    {
        if (Data::indexOf(list, name) != Data::none)
            fail("the name is taken:", name);
        // The reference holds only until the list grows again.
        return list.emplace_back(Named{.name = std::string(name)});
    }

    bool hasWord(size_t index) const { return index < line.head.size(); }

    std::string_view word(size_t index) const
    {
        if (!hasWord(index))
            fail("something is missing after", line.head.back());
        return line.head[index];
    }

    float number(std::string_view text) const
    {
        float value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // The number must fill the whole text, so "1.5x" is refused.
        if (error != std::errc() || stop != end)
            fail("not a number:", text);
        return value;
    }

    [[noreturn]] void fail(std::string_view problem, std::string_view subject) const
    {
        throw GameError(fmt::format("{}.skel:{}: {} '{}'", line.file, line.number, problem, subject));
    }

    const SkeletonFiles& includes;
    std::map<std::string_view, std::string> includedTexts; ///< What the lines point into.
    std::vector<Line> lines;
    SkeletonData data;
    // A copy, so readBone() can shorten its head without touching `lines`.
    Line line;
    std::string collection;
    bool isAssembled = false;
    int clip = Data::none;
    // By bone, the positions as written, before any adjustment.
    std::map<int, std::pair<float, float>> assembledJoints;
    std::map<std::string_view, Settings> poses{{"rest", {}}};
    std::optional<AnimationBuilder> builder;
    Data::Easing defaultEasing = Data::Easing::Smooth;
};

} // namespace

SkeletonData parseSkeleton(std::string_view name, std::string_view text, const SkeletonFiles& includes)
{
    // parse() moves the data out, so a Parser serves for one text only.
    return Parser(name, includes).parse(text);
}

} // namespace vantor
