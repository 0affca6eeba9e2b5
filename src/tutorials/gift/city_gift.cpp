/*
 * Plays a gift box from its arrival to the prize. StartAnim stores the prize and starts OpenGift,
 * which runs on its own while the caller waits for the returned time. DisplayMap and
 * ClosingProcedure are later steps for the owner to call.
 */
#include "tutorials/gift/city_gift.h"

#include "core/audio/audio_manager.h"
#include "core/effects/ui_scale_fade_anim.h"
#include "core/shared/sprite_resources.h"
#include "engine/engine.h"

namespace zanto {

float CityGift::StartAnim(GiftType prizeID)
{
    m_PrizeImage->SetEnabled(false);
    m_PrizeID = prizeID;
    ShowBox(true);
    m_GiftAppearAnim->Play();
    Start(OpenGift());
    // Equals the waits in OpenGift: with both delays at 1, the prize appears after 1.5 seconds and
    // the box is gone after 2.
    return m_AppearDelay + m_OpenDelay;
}

Routine CityGift::OpenGift()
{
    co_await Seconds(m_AppearDelay);
    m_TopAnim->Play("GiftboxTop_Open");
    m_BotAnim->Play("GiftboxBottom_Open");
    AudioManager::Instance->PlaySFXSpecific(SFXID::PopupGift0);
    m_GiftOpenParticles->Play();
    co_await Seconds(m_OpenDelay / 2);

    ShowPrize();
    co_await Seconds(m_OpenDelay / 2);

    m_TopAnim->Play("GiftboxTop_Idle");
    m_BotAnim->Play("GiftboxBottom_Idle");
    ShowBox(false);
}

void CityGift::ShowPrize()
{
    m_PrizeImage->sprite = SpriteResources::Instance->m_CityGifts[m_PrizeID];
    m_PrizeImage->SetEnabled(true);
    // This prize gets a fixed size, the others that of their sprite.
    if (m_PrizeID == GiftType::resetritual)
        m_PrizeImage->GetNode().SetSize({40, 40});
    else
        m_PrizeImage->SetNaturalSize();
    m_PrizeParticles->Play();
    AudioManager::Instance->PlaySFXSpecific(SFXID::ItemPrize0);
    m_PrizeAppearAnim->Play();
}

void CityGift::ShowBox(bool show)
{
    m_BottomPart->SetEnabled(show);
    m_TopPart->SetEnabled(show);
}

void CityGift::DisplayMap(int pieces, int newlyAcquired)
{
    m_PrizeParticles->Stop();
    m_MapBG->SetEnabled(true);
    for (int i = 0; i < std::ssize(m_MapPieces); ++i) {
        // `pieces` is an index, not a count: 0 shows the first piece, 2 the first three.
        m_MapPieces[i]->SetEnabled(i <= pieces);
        if (i == newlyAcquired) {
            m_MapPiecesAppearAnim[i]->Play();
            AudioManager::Instance->PlaySFXSpecific(SFXID::PopupMap0);
        }
    }
}

void CityGift::ClosingProcedure()
{
    m_PrizeParticles->StopAndClear();
    m_GiftOpenParticles->Stop();
}

} // namespace zanto
