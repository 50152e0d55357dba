/*
 * Switches the language from a menu of flags and stores the choice. LanguageManager holds the
 * current language throughout, and the dimmed flag, the stored setting and the button's own
 * picture are all taken from it.
 */
#include "menus/settings/UI_PC_LangSwitcher.h"

#include "core/localization/LanguageManager.h"
#include "core/saves/SettingsManager.h"

namespace vantor {

void UI_PC_LangSwitcher::describe(Fields& fields)
{
    fields("langMenu", langMenu);
    fields("langIcons", langIcons);
    fields("langImage", langImage);
    fields("backBtn", backBtn);
}

void UI_PC_LangSwitcher::onStart()
{
    object().require<UiItem>().onClick.add(this, &UI_PC_LangSwitcher::open);
    backBtn->onClick.add(this, &UI_PC_LangSwitcher::close);
    for (GameObject* flag : langIcons->children()) {
        // One name serves as the sprite, and in choose() as the language's code.
        flag->require<Sprite>().setSprite(flag->name());
        flag->require<UiItem>().onClick.add(this, &UI_PC_LangSwitcher::choose);
    }
    refresh();
}

void UI_PC_LangSwitcher::open()
{
    for (GameObject* flag : langIcons->children())
        flag->opacity = flag->name() == LanguageManager::Instance().language() ? 0.25f : 1;
    langMenu->setActive(true);
}

void UI_PC_LangSwitcher::choose(UiItem& flag)
{
    // Must come before close(), which stores whatever language is current.
    LanguageManager::Instance().ChangeLanguage(flag.name());
    close();
}

// The back button comes here too, so leaving without a choice stores the language in use.
void UI_PC_LangSwitcher::close()
{
    SettingsManager::getI().setLang(LanguageManager::Instance().language());
    langMenu->setActive(false);
    refresh();
}

void UI_PC_LangSwitcher::refresh()
{
    langImage->setSprite(LanguageManager::Instance().language());
}

} // namespace vantor
