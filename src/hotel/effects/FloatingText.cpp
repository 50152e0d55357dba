/*
 * Creates short notices over a figure from templates under the "UI" object. The public functions
 * choose a template and its content, showOver places the notice, and showText fills in the label.
 * Earlier notices of the same kind are moved up to make room.
 */
#include "hotel/effects/FloatingText.h"

#include "core/Numbers.h"
#include "core/localization/LanguageManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/widgets/Plate.h"

namespace vantor::FloatingText {
namespace {

/// Two blows in quick succession must not print over each other.
void pushUpEarlier(const GameObject& notice)
{
    constexpr float lineHeight = 24;
    // Each new notice lifts the older ones by a line, so after three quick blows the first stands
    // 48 up and the second 24. Only those with the same name and exactly the same x are moved.
    for (GameObject* other : notice.parent() ? notice.parent()->children() : Scenes::topObjects()) {
        if (other != &notice && other->name() == notice.name() && other->localPosition.x == notice.localPosition.x)
            other->localPosition.y += lineHeight;
    }
}

GameObject& showOver(const GameObject& figure, std::string_view templatePath)
{
    // The templates clear the hero's head; a monster is as tall as its click area.
    constexpr float heroHeight = 115;
    const auto* body = figure.get<BoxCollider>();
    // A click area 150 tall puts the notice 35 higher; without a collider the template's own
    // height stands.
    const float extraHeight = body ? body->size.y - heroHeight : 0;

    GameObject& notice = Scenes::instantiate(templatePath, Scenes::at("UI"));
    notice.moveTo(figure.position().xy() + Vec2{0, extraHeight});
    // Must follow moveTo, because earlier notices are matched by this one's final x.
    pushUpEarlier(notice);
    return notice;
}

void showText(const GameObject& figure, std::string_view templatePath, std::string_view text)
{
    constexpr float platePadding = 8;
    Label& label = showOver(figure, templatePath).child<Label>("text");
    label.text = text;
    // The plate is fitted to the label, so the text has to be set first.
    if (const GameObject* plate = label.object().find("plate"))
        fitPlate(plate->require<Sprite>(), label, platePadding);
}

} // namespace

void showDamage(const GameObject& figure, float damage)
{
    showText(figure, "UI/attack/damage_text", damage == 0 ? localize("miss") : "-" + floatText(damage));
}

void showInfo(const GameObject& figure, std::string_view text)
{
    showText(figure, "UI/ui_pc_info_text", text);
}

void showPoison(const GameObject& figure, std::string_view text)
{
    showText(figure, "UI/ui_pc_poison_text", text);
}

void showLostItem(const GameObject& figure, std::string_view identity)
{
    constexpr float lift = 40;
    GameObject& notice = showOver(figure, "UI/lost_item");
    notice.localPosition.y += lift;
    notice.child<Sprite>("item").setSprite(identity);
}

} // namespace vantor::FloatingText
