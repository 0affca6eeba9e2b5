/*
 * Plays a short show for items placed in a restaurant: DisplayAt sets up the icons, particles and
 * sound, then OnFrame holds the icons for m_ShowDelay and fades them over m_FireworkDelay. Items
 * share one index range, split by the number of ingredient sprites. Each ingredient shown also
 * rolls for a happiness drop, at odds that depend on current happiness.
 */
#include "economy/restaurants/ingredient_fx.h"

#include "core/audio/audio_manager.h"
#include "core/shared/sprite_resources.h"
#include "economy/city/city_builder.h"
#include "economy/drops/taco_drop_manager.h"
#include "engine/engine.h"

namespace zanto {
namespace {

constexpr int None = -1;

int FirstRelic()
{
    // Relic indices start right after the ingredients, so with 12 ingredient sprites index 12 is
    // the first relic; adding an ingredient sprite moves every relic index.
    return static_cast<int>(SpriteResources::Instance->m_IngredientSprites.size());
}

} // namespace

void IngredientFX::OnCreate()
{
    HideIcons();
}

bool IngredientFX::IsRelic(int idx)
{
    return idx >= FirstRelic();
}

Sprite IngredientFX::GetIngredientOrRelicSprite(int idx)
{
    const SpriteResources& sprites = *SpriteResources::Instance;
    return IsRelic(idx) ? sprites.m_RelicsSprites[idx - FirstRelic()] : sprites.m_IngredientSprites[idx];
}

void IngredientFX::DisplayAt(int restIdx, int ing1, int ing2, int ing3)
{
    std::vector<int> items{ing1, ing2, ing3};
    std::erase(items, None);
    if (items.empty())
        return;
    m_RectT->SetPosition(CityBuilder::Instance->m_RestaurantCanvasRectTs[restIdx]->Position());

    // Position 0 is the middle, which a pair leaves free.
    m_IngredientIdxs.fill(None);
    // Packs the items so gaps vanish: (4, -1, 7) fills positions 1 and 2 and leaves 0 hidden,
    // while a single item takes position 0.
    std::ranges::copy(items, m_IngredientIdxs.begin() + (items.size() == 2 ? 1 : 0));

    for (std::size_t i = 0; i < m_IngredientIdxs.size(); ++i) {
        const int item = m_IngredientIdxs[i];
        m_IngredientImgs[i]->SetEnabled(item != None);
        if (item == None)
            continue;
        m_IngredientImgs[i]->sprite = GetIngredientOrRelicSprite(item);
        m_IngredientImgs[i]->color = Color::White();
        m_IngredientParticles[i]->Play();
        if (!IsRelic(item))
            CalculateHappyDropRnd(CityBuilder::CentredIndex());
    }
    AudioManager::Instance->PlaySFXSpecific(SFXID::IngredientFX0);
    m_ShowETA = 0;
    m_WaitingForShowDisplay = true;
    m_WaitingForFlagFireworks = false;
}

void IngredientFX::CalculateHappyDropRnd(int restaurantID)
{
    const CityBuilder& city = *CityBuilder::Instance;
    const int lastStep = static_cast<int>(m_HappynessDropProbabilities.size()) - 1;
    // Scales happiness to a table step: 4 of 10 gives 4 * 5 / 10 = 2, which is a chance of 0.45 in
    // the default table.
    const double mood =
        static_cast<double>(city.GetCurHappiness(restaurantID) * lastStep) / city.GetMaxHappiness(restaurantID);
    // A raised minimum can hold happiness above its maximum.
    const int step = std::clamp(static_cast<int>(std::lrint(mood)), 0, lastStep);
    if (Random::Real() <= m_HappynessDropProbabilities[step])
        TacoDropManager::Instance->DropHappiness(restaurantID);
}

void IngredientFX::OnFrame(float dt)
{
    if (m_WaitingForShowDisplay) {
        m_ShowETA += dt;
        m_WaitingForShowDisplay = m_ShowETA < m_ShowDelay;
        m_WaitingForFlagFireworks = !m_WaitingForShowDisplay;
    }
    if (m_WaitingForFlagFireworks)
        Fade(dt);
}

void IngredientFX::Fade(float dt)
{
    m_FireworkETA += dt;
    // Testing the end first keeps the division below away from a zero delay, which hides the icons
    // at once.
    if (m_FireworkETA >= m_FireworkDelay) {
        HideIcons();
        m_FireworkETA = 0;
        m_WaitingForFlagFireworks = false;
        return;
    }
    for (Image* icon : m_IngredientImgs)
        icon->SetAlpha(1 - m_FireworkETA / m_FireworkDelay);
}

void IngredientFX::HideIcons()
{
    for (Image* icon : m_IngredientImgs)
        icon->SetEnabled(false);
}

} // namespace zanto
