/*
 * Plays the game at random. A driver calls dropHero once a new game exists, then takeTurn again
 * and again; a turn draws one act from a weighted table, runs it, and lets some frames pass. Acts
 * reach the game through the pilot and the hands, and look at it through Sight. A GameError ends
 * just the act, while Stuck and other exceptions pass through and end the run. Keys pressed by one
 * act can stay held over later turns, until toggled again or until soberUp releases them.
 */
#include "pilot/play/Monkey.h"

#include "core/db/DbManager.h"
#include "engine/graphics/View.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/Places.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Perks.h"
#include "pilot/play/Player.h"
#include "pilot/play/Sight.h"
#include "pilot/play/Watchdog.h"

#include <numeric>

namespace vantor {
namespace {

constexpr std::array keys{
    Key::MouseRight, Key::Escape, Key::Space, Key::Enter, Key::Backspace, Key::I, Key::C, Key::Other};
constexpr std::array words{"1", "2", "3", "0", "kp.uvzrnalf", "<&\">", "Ж字", " "};
// Of six equal chances, three stay on the floor, two go down and one goes up, so his room clicks
// drift downwards.
constexpr std::array floorSteps{1, 0, 0, 0, -1, -1};
// -3 stands here twice, so it is drawn two times in seven, the others once.
constexpr std::array singleFloors{homeFloorNumber, groundFloorNumber, -2, -3, -3, -5, -6};

} // namespace

Monkey::Monkey(Pilot& pilot, Hands& hands, Watchdog& watchdog, std::uint64_t seed)
    : pilot(pilot)
    , hands(hands)
    , watchdog(watchdog)
    , random(seed)
{
}

void Monkey::dropHero()
{
    constexpr int mostGifts = 80;
    constexpr float sturdyHealth = 1000;
    CharacterData& body = hero().model();
    const std::vector<DbObject> items = db().fetch("game_items", "storage", "Inventory");
    for (int gifts = random.next(mostGifts); gifts > 0; --gifts)
        body.addInventoryItem(random.pick(items).getDataValue("identity"), random.next(1, 4));

    // A sturdy hero sees more of the late monsters' tricks.
    if (random.next(2) == 0 && !Perks::has(Perks::depthHealth)) {
        body.setMaxHealth(sturdyHealth);
        body.setHealth(sturdyHealth);
    }

    const bool isInTower = random.next(4) > 0;
    const int floor = isInTower ? random.next(groundFloorNumber + 1, homeFloorNumber) : random.pick(singleFloors);
    body.setFloorName(floorNameOf(floor));
    body.setRoomName(isInTower ? centerRoomName : floorNameOf(floor));
    // Must come before the frames that continueGame plays: the watchdog would otherwise count the
    // floor he is put on as one he reached himself.
    watchdog.putOn(floor);
    pilot.restart();
    pilot.continueGame();
}

void Monkey::takeTurn()
{
    struct Whim {
        void (Monkey::*act)();
        int weight;
    };
    static constexpr Whim whims[] = {
        {&Monkey::clickButton, 150},
        {&Monkey::clickNearby, 400},
        {&Monkey::clickRoom, 80},
        {&Monkey::clickAnywhere, 100},
        {&Monkey::drag, 20},
        {&Monkey::pressKey, 80},
        {&Monkey::toggleKey, 15},
        {&Monkey::turnWheel, 20},
        {&Monkey::type, 20},
        {&Monkey::idle, 30},
        {&Monkey::changeSpeed, 10},
        {&Monkey::pickFight, 200},
        {&Monkey::soberUp, 8},
        {&Monkey::quitAndContinue, 1},
    };

    int draw = random.next(
        std::transform_reduce(std::begin(whims), std::end(whims), 0, std::plus(), std::mem_fn(&Whim::weight)));
    // Takes the weights off the draw until it falls below zero. A draw of 160 leaves 10 after
    // clickButton's 150, then -390 after clickNearby's 400, so clickNearby is chosen. The draw
    // must stay below the sum of the weights, or nothing is found and the end is dereferenced.
    const Whim& whim = *std::ranges::find_if(whims, [&draw](const Whim& each) { return (draw -= each.weight) < 0; });
    try {
        (this->*whim.act)();
    } catch (const GameError&) {
        // What he wanted to click was not there, and he does not mind.
    }
    // Runs after a refused act too, so that frames go by and the run still comes to its limit.
    pilot.step(random.next(1, 12));
}

void Monkey::clickButton()
{
    hands.clickAnyButton();
}

void Monkey::clickNearby()
{
    if (!Sight::isInHouse())
        return;
    GameObject* window = Sight::window();
    // A window narrows the choice to its own buttons. When the window or the room offers none, the
    // whole house is tried.
    if (!hands.clickAnyButton(window ? window : &Sight::herosRoom()))
        hands.clickAnyButton(Scenes::at("House"));
}

void Monkey::clickRoom()
{
    if (Sight::isInHouse())
        pilot.click(Sight::room(Sight::floor() + random.pick(floorSteps), random.pick(roomWords)));
}

void Monkey::pickFight()
{
    if (!Sight::isInHouse())
        return;
    if (Sight::window())
        hands.answer(*Sight::window());
    else if (const BaseEnemy* foe = Sight::foe())
        pilot.click(foe->object());
    // Asked anew, because the answer or the click above may have opened or closed a window, or
    // left the house.
    if (Sight::isInHouse() && Sight::window() && Sight::foe())
        hands.clickAnyButton(Sight::window());
}

void Monkey::clickAnywhere()
{
    // No frame comes between the move and the press, or even the release, as with a touch.
    pilot.move(anyPlace());
    pilot.press();
    pilot.step(random.next(2));
    pilot.release();
}

void Monkey::drag()
{
    // Starts wherever the pointer was left by an earlier act.
    pilot.press();
    pilot.step(random.next(30));
    pilot.move(anyPlace());
    pilot.step(random.next(30));
    pilot.release();
}

void Monkey::pressKey()
{
    pilot.key(random.pick(keys));
}

void Monkey::toggleKey()
{
    const Key key = random.pick(keys);
    Input::get().isHeld(key) ? pilot.release(key) : pilot.press(key);
}

void Monkey::turnWheel()
{
    pilot.wheel(static_cast<float>(random.next(-8, 9)));
}

void Monkey::type()
{
    pilot.type(random.pick(words));
}

void Monkey::idle()
{
    pilot.step(random.next(120));
}

void Monkey::changeSpeed()
{
    // Shifting by 0, 1 or 2 gives the speeds 1, 2 and 4.
    hands.setSpeed(1 << random.next(3));
}

void Monkey::quitAndContinue()
{
    if (Sight::isInHouse())
        watchdog.checkSave();
}

void Monkey::soberUp()
{
    // Keys left down by toggleKey would otherwise go on acting while the sensible player is at
    // work.
    for (const Key key : keys)
        pilot.release(key);
    hands.closeWindows();

    // The sensible player does not know the basement. Elsewhere he plays until he has got somewhere.
    Player player(pilot, hands);
    const int steps = random.next(2, 8);
    // The new player's first turn counts as a step, since his remembered state is still empty. If
    // he gets nowhere, his Stuck is not caught here or in takeTurn, and the run ends with it.
    while (Sight::isInHouse() && Sight::floor() >= groundFloorNumber && player.stepsMade() < steps)
        player.takeTurn();
}

Vec2 Monkey::anyPlace()
{
    const Rect view = View::get().visible();
    const auto upTo = [this](float length) { return static_cast<float>(random.next(static_cast<int>(length))); };
    return view.min + Vec2{upTo(view.size().x), upTo(view.size().y)};
}

} // namespace vantor
