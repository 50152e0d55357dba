/*
 * Furnishes rooms from an XML tree of rules, in which a point offers vars and a var may hold
 * further points. `generateRoom` gathers the result in `returnData`: a main var with what stands
 * on it, then monsters, doors, a bird or a phone. The rules are loaded when `data` is first
 * called, from the editor's copy or else the game's own. Counters and last names are kept between
 * calls, so a room depends on those generated before it.
 */
#include "hotel/generation/RandomRoomGenerator.h"

#include "core/Numbers.h"
#include "core/catalogs/EnemiesManager.h"
#include "core/catalogs/RandomGenerationAssistant.h"
#include "core/localization/LanguageManager.h"
#include "core/services/PlayerNotices.h"
#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "hotel/building/Places.h"
#include "hotel/generation/RoomRulesCheck.h"
#include "platform/Log.h"

namespace vantor {

namespace {

constexpr int mostMainRolls = 1000;
constexpr int rollsBetweenUniques = 10;
constexpr int backgroundCount = 26;
constexpr int birdOdds = 51;
constexpr int highestPhoneRoll = 14;
constexpr int roomsBetweenPhones = 60;
constexpr std::string_view shippedRules = "random_editor/random_editor_data";

std::string valueOf(pugi::xml_node node, const char* attribute)
{
    // pugixml reads a missing attribute as an empty string, so its absence has to be tested for
    // separately.
    if (!node.attribute(attribute))
        RoomRulesCheck::fail(node, fmt::format("lacks the attribute \"{}\"", attribute));
    return node.attribute(attribute).value();
}

Vec2 offsetOf(pugi::xml_node node)
{
    const auto x = Converter::tryParseFloat(valueOf(node, "x"));
    const auto y = Converter::tryParseFloat(valueOf(node, "y"));
    if (!x || !y)
        RoomRulesCheck::fail(node, "has a place that is not a number");
    return {*x, *y};
}

bool isUnique(pugi::xml_node var)
{
    return valueOf(var, "is_unique") == "True";
}

/// The sound rules of the text, or a GameError that says what is wrong.
pugi::xml_document readRules(const std::string& text)
{
    pugi::xml_document rules;
    if (const pugi::xml_parse_result result = rules.load_buffer(text.data(), text.size()); !result)
        throw GameError(fmt::format("{} at byte {}", result.description(), result.offset));
    RoomRulesCheck::check(rules);
    return rules;
}

/// The var whose points go under this one: itself, or the shared one of its name if there is one.
pugi::xml_node holderOfPoints(pugi::xml_node var)
{
    if (valueOf(var, "use_indpndnt") == "False")
        return var;
    // Without a shared var of this name the result is an empty node, in which `place` finds no
    // points.
    const pugi::xml_node shared = var.root().child("data").child("indpndnt");
    return shared.find_child_by_attribute("var", "name", var.attribute("name").value());
}

} // namespace

RandomRoomGenerator& RandomRoomGenerator::getI()
{
    return service<RandomRoomGenerator>();
}

std::string RandomRoomGenerator::checkRoomMode(int roomMode)
{
    if (roomMode == rightRoomMode)
        return "right";
    return roomMode == centerRoomMode ? "center" : "left";
}

Path RandomRoomGenerator::editedRulesFile()
{
    return Runtime::current().options().userFolder / "random_editor/data/random_editor_data.xml";
}

pugi::xml_document& RandomRoomGenerator::data()
{
    // A failed load leaves the document empty, so the next call tries again.
    if (!rules.document_element())
        loadData();
    return rules;
}

void RandomRoomGenerator::loadData()
{
    // Faulty rules and an unreadable file both lead to a notice and then to the game's own rules.
    // An empty answer from `whyUnreadable` leads there without a notice.
    if (const std::optional<std::string> edited = readFile(editedRulesFile())) {
        try {
            rules = readRules(*edited);
            return;
        } catch (const GameError& fault) {
            setEditedRulesAside(fault.what());
        }
    } else if (const std::string unreadable = whyUnreadable(editedRulesFile()); !unreadable.empty()) {
        setEditedRulesAside(unreadable);
    }
    const std::optional<std::string> text = Resources::text(shippedRules);
    if (!text)
        throw GameError("The room rules are missing");
    try {
        rules = readRules(*text);
    } catch (const GameError& fault) {
        throw GameError(fmt::format("Faulty room rules of the game: {}", fault.what()));
    }
}

void RandomRoomGenerator::setEditedRulesAside(std::string_view fault)
{
    const std::string file = editedRulesFile().string();
    logWarning("The room rules in {} are set aside, and the game's own used: {}", file, fault);
    PlayerNotices::get().tell(fmt::format("{}\n{}\n{}", localize("room_rules_set_aside"), file, fault));
    rules.reset();
}

GeneratedRoom RandomRoomGenerator::generateRoom(
    int roomMode, const std::vector<std::string>& enemiesList, std::vector<std::string>& uniqueAddedList, int floorNum)
{
    // The mode is an index into `lastMainVars`, so it must be one of the three known ones from
    // here on.
    if (roomMode != rightRoomMode && roomMode != centerRoomMode)
        roomMode = leftRoomMode;

    // The steps below append to this member. `addEnemies` must follow `fillMainPoint`, because it
    // looks for objects that keep monsters out.
    returnData = {};
    fillMainPoint(roomMode, uniqueAddedList);
    addEnemies(roomMode, enemiesList);
    if (roomMode == centerRoomMode)
        checkForDoors(floorNum);
    // The list asked for counts here, not what was placed: a room whose television kept its
    // monster out gets no bird or phone either.
    if (enemiesList.empty()) {
        if (roomMode == rightRoomMode)
            checkForBirds();
        checkForQuests(roomMode);
    }
    return returnData;
}

void RandomRoomGenerator::fillMainPoint(int roomMode, std::vector<std::string>& uniqueAddedList)
{
    const std::string room = checkRoomMode(roomMode);
    const pugi::xml_node point = data().child("data").child(room.c_str()).child("main_point");
    if (!point)
        throw GameError(fmt::format("The {} room has no main point", room));

    const pugi::xml_node var = drawMainVar(point, roomMode, uniqueAddedList);
    // A main point left empty gives no background and keeps the last name of this mode.
    if (!var)
        return;
    const std::string name = valueOf(var, "name");
    lastMainVars[roomMode] = name;
    if (roomMode != centerRoomMode)
        returnData.bg = valueOf(var, "bg") == "any" ? generateRandomBg() : valueOf(var, "bg");
    if (isUnique(var))
        uniqueAddedList.push_back(name);
    place({}, point, var);
}

pugi::xml_node RandomRoomGenerator::drawMainVar(
    pugi::xml_node point, int roomMode, const std::vector<std::string>& uniqueAddedList)
{
    for (int roll = 0; roll < mostMainRolls; ++roll) {
        const pugi::xml_node var = drawVar(point);
        // An empty node is a valid result, the point staying empty, and is not rolled again.
        if (!var || acceptsMainVar(var, roomMode, uniqueAddedList))
            return var;
    }
    // Sound rules have one, but a long list of unique things can keep it from being drawn.
    for (const pugi::xml_node var : point.children()) {
        // The first fitting candidate in document order is taken, no longer one by chance.
        if (!isUnique(var) && valueOf(var, "name") != lastMainVars[roomMode])
            return var;
    }
    RoomRulesCheck::fail(point, "needs two candidates of different names that are not unique");
}

pugi::xml_node RandomRoomGenerator::drawVar(pugi::xml_node point)
{
    const int count = static_cast<int>(std::distance(point.begin(), point.end()));
    // With three candidates the roll is 0 to 3 and only 3 means empty, so emptiness is as likely
    // as each candidate. With none the roll is 0, which equals the count, and the point stays
    // empty.
    if (valueOf(point, "can_empty") == "True" && rnd.next(count + 1) == count)
        return {};
    if (count == 0)
        RoomRulesCheck::fail(point, "has no candidate, yet may not stay empty");
    return *std::next(point.begin(), rnd.next(count));
}

bool RandomRoomGenerator::acceptsMainVar(
    pugi::xml_node var, int roomMode, const std::vector<std::string>& uniqueAddedList)
{
    // The counter moves on every roll, even a refused one. After a turn it stands at 10, so ten
    // rolls count it down and the eleventh may bring a unique object. The turn is used up whether
    // or not one is drawn.
    const bool isUniquesTurn = uniqueObjectsCounter == 0;
    uniqueObjectsCounter = isUniquesTurn ? rollsBetweenUniques : uniqueObjectsCounter - 1;

    const std::string name = valueOf(var, "name");
    if (isUnique(var) && (!isUniquesTurn || std::ranges::count(uniqueAddedList, name) > 0))
        return false;
    return name != lastMainVars[roomMode];
}

void RandomRoomGenerator::place(Vec2 origin, pugi::xml_node point, pugi::xml_node var)
{
    // A shared var can be a candidate of its own points, and this limit is what ends such a
    // recursion.
    if (returnData.objects.size() >= RoomRulesCheck::mostObjectsInRoom)
        RoomRulesCheck::fail(var, "holds itself without end");

    // Offsets add up along the tree: an origin of (100, 0), a point at (10, 5) and a var at (2,
    // -1) give (112, 4), which is the origin for the things on it.
    const Vec2 position = origin + (offsetOf(point) + offsetOf(var));
    returnData.objects.push_back({valueOf(var, "name"), floatText(position.x), floatText(position.y)});
    for (const pugi::xml_node inner : holderOfPoints(var).children("point")) {
        if (const pugi::xml_node innerVar = drawVar(inner))
            place(position, inner, innerVar);
    }
}

std::string RandomRoomGenerator::generateRandomBg()
{
    // Starting from the last name forces at least one draw, and a repeat is drawn again until the
    // limit is reached.
    std::string background = lastRandomBg;
    for (int roll = 0; roll < mostMainRolls && background == lastRandomBg; ++roll)
        background = fmt::format("bg{}", rnd.next(1, backgroundCount + 1));
    return lastRandomBg = background;
}

void RandomRoomGenerator::addEnemies(int roomMode, const std::vector<std::string>& enemiesList)
{
    const auto keepsMonstersOut = [](const auto& object) { return object.name == "tv" || object.name == "change_man"; };
    // One such object, at any depth, keeps out the whole list.
    if (std::ranges::any_of(returnData.objects, keepsMonstersOut))
        return;

    for (const std::string& name : enemiesList) {
        const DbObject& kind = EnemiesManager::getI().require(name);
        // The place across depends on the room: in the right one it is read from `right_x`.
        returnData.objects.push_back({name, kind.getDataValue(checkRoomMode(roomMode) + "_x"), "0"});
    }
}

void RandomRoomGenerator::checkForDoors(int floorNum)
{
    if (floorNum == topFloorNumber)
        return;
    // The first roll decides whether there is a locked door, and a second one on which side.
    if (RandomGenerationAssistant::getI().number("locked_doors_percent") > static_cast<float>(rnd.next(101)))
        returnData.objects.push_back({rnd.next(101) < 50 ? "door_locker_2_left" : "door_locker_2_right", "0", "0"});
}

void RandomRoomGenerator::checkForBirds()
{
    if (rnd.next(birdOdds) == 0)
        returnData.objects.push_back({"bird", "276", "0"});
}

void RandomRoomGenerator::checkForQuests(int roomMode)
{
    // From 5, five rooms count down and the sixth is the first to roll, with 15 of 101 results
    // bringing a phone. A miss leaves the counter at 0, so the next room without a monster rolls
    // too; a phone starts a wait of 60 rooms.
    if (questCounter > 0) {
        --questCounter;
    } else if (rnd.next(101) <= highestPhoneRoll) {
        returnData.objects.push_back({"qh_phone", roomMode == centerRoomMode ? "110" : "150", "0"});
        questCounter = roomsBetweenPhones;
    }
}

} // namespace vantor
