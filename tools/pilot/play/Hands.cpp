/*
 * Turns each thing a player would do into clicks, keys and wheel turns on the pilot, and finds its
 * targets by window name and object path. Actions on the bag go through openBag, which calls open
 * when the bag is not on top yet, and list entries are brought into reach by scrollTo. The bag
 * stays open afterwards, so that several actions can follow one another, until closeBag or
 * closeWindows is called. Windows without a known answer get random buttons, drawn from the seeded
 * generator.
 */
#include "pilot/play/Hands.h"

#include "engine/input/BoxCollider.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/UiItem.h"
#include "hotel/building/Places.h"
#include "pilot/play/Sight.h"
#include "pilot/play/Stuck.h"

namespace vantor {
namespace {

constexpr std::string_view bagWindow = "Inventory";

/// Any other window is tried a button at a time.
const std::map<std::string_view, std::string_view> answers{
    {"SystemMenu", "controls/resume"},
    {"Tutorial", "ok"},
    {"PersInfo", "close"},
    {"attack_zones", "close_btn"},
    {"SleepMenu", "close"},
    {"lift_menu", "close"},
    {"elevator_dialog", "yes"},
    {"elevator_sure", "yes"},
    {"slotMachine_sure", "yes"},
    {"journal_showcase", "sheet/close"},
    {bagWindow, "close"},
};

bool isOnTop(std::string_view window)
{
    return Sight::isInHouse() && Sight::window() && Sight::window()->name() == window;
}

} // namespace

Hands::Hands(Pilot& pilot, std::uint64_t seed)
    : pilot(pilot)
    , random(seed)
{
}

bool Hands::clickAnyButton(GameObject* top)
{
    std::vector<const GameObject*> buttons;
    for (GameObject* root : top ? std::vector{top} : Scenes::topObjects()) {
        root->walk([&buttons](const GameObject& object) {
            if (object.isActiveInScene() && object.get<UiItem>())
                buttons.push_back(&object);
            return object.isActiveInScene();
        });
    }
    // Swapping the pick to the back lets pop_back drop it if it is out of reach, so no button is
    // tried twice and the loop ends. With A, B, C and A picked, the order becomes C, B, A, and
    // then C, B.
    for (; !buttons.empty(); buttons.pop_back()) {
        std::swap(random.pick(buttons), buttons.back());
        if (pilot.reach(*buttons.back())) {
            pilot.click(*buttons.back());
            return true;
        }
    }
    return false;
}

// A known button that cannot be clicked throws; there is no fall back to random ones. Space is for
// an unknown window with no button in reach.
void Hands::answer(GameObject& window)
{
    if (const auto known = answers.find(window.name()); known != answers.end())
        pilot.click(window.child(known->second));
    else if (!clickAnyButton(&window))
        pilot.key(Key::Space);
}

void Hands::closeWindows()
{
    constexpr int mostAnswers = 200;
    // The count runs across all windows, not for each one, so a chain of windows that keep opening
    // also ends in Stuck. That is thrown outside the try below, which therefore cannot swallow it.
    for (int answers = 0; Sight::isInHouse() && Sight::window(); ++answers) {
        if (answers == mostAnswers)
            throw Stuck(fmt::format("The window \"{}\" does not close", Sight::window()->name()));
        try {
            answer(*Sight::window());
        } catch (const GameError&) {
            // It may be on its way in.
        }
        // Also runs after a failed answer, so the next try meets the window ten frames later.
        pilot.step(10);
    }
}

void Hands::returnToMenu()
{
    constexpr int mostSeconds = 300;
    // The scene is checked before each click, so the main menu's own buttons are not pressed once
    // it is there.
    for (int second = 0; second < mostSeconds && Scenes::currentName() != "main_menu"; ++second) {
        if (!clickAnyButton())
            pilot.key(Key::Space);
        pilot.wait(1);
    }
    pilot.waitForScene("main_menu");
}

GameObject& Hands::open(const GameObject& opener, std::string_view window)
{
    pilot.click(opener);
    // Another window on top does not count, even if the click opened it.
    if (!pilot.stepUntil([window] { return isOnTop(window); }, 1))
        throw GameError(fmt::format("The window \"{}\" did not open", window));
    return *Sight::window();
}

void Hands::setSpeed(int times)
{
    pilot.click(open(pilot.object("corner/pause"), "SystemMenu").child(fmt::format("speed_switcher/{}x", times)));
    pilot.key(Key::Escape);
}

GameObject& Hands::openBag(std::string_view tab, std::string_view page)
{
    const GameObject& bag = isOnTop(bagWindow) ? *Sight::window() : open(pilot.object("CharacterInfo/Bag"), bagWindow);
    const Ref<GameObject> shown = bag.child(page);
    // Clicks the tab only when its page is not the one showing. The tab and the page have separate
    // names, such as "craft" and "Craft".
    if (!shown->isActive())
        pilot.click(bag.child("tabs").child(tab));
    return *shown;
}

void Hands::closeBag()
{
    if (isOnTop(bagWindow))
        answer(*Sight::window());
}

// Gives up quietly after 60 notches and returns the entry anyway; the click that follows then
// throws.
GameObject& Hands::scrollTo(const GameObject& list, std::string_view entry)
{
    constexpr int mostNotches = 60;
    const Ref<GameObject> wanted = list.child("Content/ITEMS").child(entry);
    const Vec2 middle = list.require<BoxCollider>().worldBounds().center();
    for (int notch = 0; notch < mostNotches && !pilot.reach(*wanted); ++notch) {
        // The pointer goes to the middle of the list so that the wheel turns over it. An entry at
        // y 420 with the middle at 300 gets a notch of 1, one at 200 gets -1, and the step lets it
        // take effect before reach is asked again.
        pilot.move(middle);
        pilot.wheel(wanted->position().y > middle.y ? 1 : -1);
        pilot.step();
    }
    return *wanted;
}

void Hands::use(std::string_view item)
{
    const Ref<GameObject> icon = scrollTo(openBag("inventory", "InventoryList").child("ScrollableArea"), item);
    // Using takes two clicks on the icon, while equip clicks once and then clicks the weapon slot.
    pilot.click(*icon);
    pilot.click(*icon);
}

void Hands::equip(std::string_view weapon)
{
    const Ref<GameObject> page = openBag("inventory", "InventoryList");
    pilot.click(scrollTo(page->child("ScrollableArea"), weapon));
    pilot.click(page->child("WeaponsChanger/item_1"));
}

void Hands::craft(const DbObject& recipe)
{
    constexpr float resultSeconds = 1.1f;
    const Ref<GameObject> page = openBag("craft", "Craft");
    pilot.click(page->child("Recipes/categories").child(recipe.getDataValue("category")));
    // The category is chosen first, and the entry is then looked up by what the recipe makes.
    pilot.click(scrollTo(page->child("Recipes/ScrollableArea"), recipe.getDataValue("result_identity")));
    pilot.click(page->child("craft_button"));
    pilot.wait(resultSeconds);
}

void Hands::raiseSkill(std::string_view skill)
{
    pilot.click(openBag("skills", "CharacterSpecifications").child(skill).child("plus"));
}

// Returns after the last button, without waiting for the ride to end. Floors must lie in 0 to 99,
// as just two digits are pressed: 7 gives area_0 and area_7, 42 gives area_4 and area_2.
void Hands::rideTo(int floor)
{
    constexpr float betweenPresses = 0.3f;
    const GameObject& hall = Sight::room(Sight::floor(), "center");
    const Ref<GameObject> panel = open(hall.child(hall.name() == homeName ? "lift" : "../lift"), "lift_menu");
    if (floor == homeFloorNumber) {
        pilot.click(panel->child("vip"));
        return;
    }
    for (const int digit : {floor / 10, floor % 10}) {
        pilot.wait(betweenPresses);
        pilot.click(panel->child(fmt::format("area_{}", digit)));
    }
}

void Hands::sleep(int hours)
{
    const Ref<GameObject> dial = open(Sight::herosRoom().child("items/bed"), "SleepMenu");
    // The hours are added to whatever the dial shows when it opens.
    for (int hour = 0; hour < hours; ++hour)
        pilot.click(dial->child("plus"));
    pilot.click(dial->child("sleep"));
}

} // namespace vantor
