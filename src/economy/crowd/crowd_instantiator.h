#pragma once

#include "engine/component.h"

#include <string>
#include <vector>

namespace zanto {

class CrowdGlobeText;
class CrowdPeople;
class Restaurant;
enum class RestaurantEvents;
enum class RestaurantStates;

// One crowd panel: decides who of its pool of people stands before a restaurant, and who of them speaks.
class CrowdInstantiator : public Component {
public:
    void InitializeCrowd();
    void SetRestaurant(Restaurant* restaurant) { restRef = restaurant; }
    // The argument is the costume that one person must wear, -1 for none.
    void GenerateCrowd(int mustHaveRelic);
    void ResetPeepsArrays();
    void MakePersonsProtest();
    void MakePersonsCelebrate();

    Restaurant& Served() const { return *restRef; }
    int RestIdx() const;
    bool restAwake() const;
    bool IsCrowdProtesting() const { return m_IsCrowdProtesting; }

    // Phrases. The Assign operations answer whether somebody was given one to say.
    void MessageAppearFromState();
    void MessageAppearFromEvent(RestaurantEvents event);
    void MessageAppear();
    bool AssignMessageFromState(RestaurantStates state);
    bool AssignMessageFromEvent(RestaurantEvents event);
    bool AssignMessage();

    Node* parentRect = nullptr;
    // The pool, from the back row to the front.
    std::vector<CrowdPeople*> crowd;
    // Lower-left and upper-right markers of the pavement.
    Node* helper_OLL = nullptr;
    Node* helper_OUR = nullptr;
    CrowdGlobeText* cgt_Ref = nullptr;
    float percentPerLevel_normal = 2;
    float percentPerLevel_special = 15;
    float percentageCeiling_special = 750;

private:
    static constexpr int m_MinPersonsPerRestaurant = 4;

    int PoolSize() const { return static_cast<int>(crowd.size()); }
    int SpecialsWanted() const;
    void HidePersons(int count);
    // Goes round the pool from that index. Answers who was made special, -1 when everybody shown already is.
    int MakeOneSpecial(int from);
    CrowdPeople* ChooseSpeaker() const;
    bool GivePhrase(CrowdPeople* speaker, const std::string& phrase);

    Restaurant* restRef = nullptr;
    Vec2 minMaxWidth{};
    std::vector<bool> livingPeeps;
    std::vector<bool> specialPeeps;
    std::vector<bool> relicPeeps;
    bool m_IsCrowdProtesting = false;
    std::string messageToDisplay;
};

} // namespace zanto
