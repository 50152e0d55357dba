#include "hotel/effects/FloatingText.h"

#include "core/Numbers.h"
#include "core/localization/LanguageManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"

namespace vantor::FloatingText {
namespace {

GameObject& showOver(const GameObject& figure, std::string_view templatePath)
{
    GameObject& notice = Scenes::instantiate(templatePath, Scenes::at("UI"));
    notice.moveTo(figure.position().xy());
    return notice;
}

void showText(const GameObject& figure, std::string_view templatePath, std::string_view text)
{
    showOver(figure, templatePath).child<Label>("text").text = text;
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
