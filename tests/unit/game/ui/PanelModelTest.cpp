/*
 * Tests the models behind the floor panel, the office window and the ad hire offers without any
 * scene objects. Each test puts the economy into a known state, asks a model to refresh or click,
 * and reads Shown(), the values a view would display. The models do not follow every change to the
 * data by themselves, so after editing it directly a test calls the refresh method before
 * checking.
 */
#include <gtest/gtest.h>

#include "game/economy/BaseAdBoostInfo.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/ui/windows/floor/FloorUIModel.h"
#include "game/ui/windows/offers/AdCarUIItemModel.h"
#include "game/ui/windows/offers/OfferShown.h"
#include "game/ui/windows/office/OfficeWindowModel.h"
#include "tests/unit/game/economy/EconomyFixture.h"

namespace {

using game::FloorUIModel;
using game::TutorialType;

class PanelModelTest : public economy_test::EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Boot();
        // The tutorial is marked finished so that its steps do not influence what the panels
        // offer.
        Tutorial().SetTutorialProgress(TutorialType::End);
    }
    // Dereferences the current world without a check, so it may be used only after Boot has run.
    static game::WorldInfo& World() { return *Worlds().GetCurrentInfo(); }
};

TEST_F(PanelModelTest, UpgradeFromTheOpenPanelRaisesLevelAndPrice) {
    game::FloorInfo* axe = Station(1, 1);
    axe->UnlockFloor(true, true);
    ASSERT_EQ(axe->FloorLevel(), 1);
    FloorUIModel panel;
    panel.SetData(axe);
    EXPECT_TRUE(panel.Shown().visible);
    EXPECT_FALSE(panel.Shown().hint);  // no gold yet
    // Ten times the price leaves gold after the first upgrade, so the later refusal comes from
    // setting gold to zero and not from this purchase.
    Currency().SetGold(axe->upgradeMoney * 10.0);
    panel.RefreshUpgradeTip();
    EXPECT_TRUE(panel.Shown().hint);
    EXPECT_TRUE(panel.Shown().hintImage);

    panel.Open();
    EXPECT_FALSE(panel.Shown().hint);  // the open panel replaces the hint
    EXPECT_EQ(panel.Shown().levelText, "LV:1");
    EXPECT_EQ(panel.Shown().title, "Axe Logging Yard");
    // At level 1 the next milestone shown is level 5.
    EXPECT_EQ(panel.Shown().levelDaseArg, 5);
    EXPECT_TRUE(panel.Shown().upgradeButton);
    EXPECT_FALSE(panel.Shown().grayButton);
    // Copied before the click, because the upgrade rewrites the text in Shown().
    const std::string price = panel.Shown().upgradeText;
    EXPECT_TRUE(panel.OnClickUpgrade());
    EXPECT_EQ(panel.Shown().levelText, "LV:2");
    EXPECT_NE(panel.Shown().upgradeText, price);

    Currency().SetGold(0.0);
    EXPECT_FALSE(panel.OnClickUpgrade());  // refused: nothing changes but the buttons
    EXPECT_EQ(axe->FloorLevel(), 2);
    EXPECT_TRUE(panel.Shown().grayButton);
    EXPECT_TRUE(panel.Shown().grayIcon);
    panel.Close();
    EXPECT_FALSE(panel.Shown().open);
}

TEST_F(PanelModelTest, AtTheLevelCapThePanelOffersTheStageOrSaysMax) {
    game::FloorInfo* axe = Station(1, 1);  // station 1 can be staged once
    // Level 25 is the cap. RefreshData follows each direct change, so the values derived from
    // level and stage are up to date before the panel reads them.
    axe->SetFloorLevel(25);
    axe->RefreshData();
    FloorUIModel panel;
    panel.SetData(axe);
    // At the cap the hint switches to its reset form, announcing the stage instead of an
    // affordable upgrade.
    EXPECT_TRUE(panel.Shown().hint);
    EXPECT_TRUE(panel.Shown().hintReset);
    EXPECT_FALSE(panel.Shown().hintImage);
    panel.Open();
    EXPECT_TRUE(panel.Shown().stageButton);
    EXPECT_FALSE(panel.Shown().upgradeButton);
    EXPECT_FALSE(panel.Shown().grayButton);
    EXPECT_EQ(panel.Shown().levelDaseKey, "Max");
    EXPECT_EQ(panel.Shown().stars, 5);

    // With its single stage used and the level still at the cap, the station has nothing left to
    // buy.
    axe->SetFloorStage(1);
    axe->RefreshData();
    panel.RefreshUI();
    EXPECT_FALSE(panel.Shown().stageButton);
    EXPECT_FALSE(panel.Shown().upgradeButton);
    EXPECT_TRUE(panel.Shown().grayButton);
    EXPECT_EQ(panel.Shown().grayText, "Max");
    // The gray button has two meanings: with its icon it shows a price that cannot be paid, as in
    // the previous test, and without it the maximum.
    EXPECT_FALSE(panel.Shown().grayIcon);
    EXPECT_TRUE(panel.Shown().medal);
    EXPECT_EQ(panel.Shown().medalSprite, "ranking1");
}

TEST_F(PanelModelTest, CranePanelShowsItsBoostCountdownAndMachinePanelItsLooks) {
    game::FloorInfo* crane = Station(1, 2);
    crane->UnlockFloor(true, true);
    FloorUIModel panel;
    panel.SetData(crane);
    EXPECT_TRUE(panel.Shown().adAdd);
    EXPECT_TRUE(panel.Shown().adInteractable);
    crane->AddAdTime();
    crane->AdTimeUpdate(355.0f);  // 420 - 355 = 65 s left
    // The countdown text is a copy taken at refresh, so it has to be renewed after the boost time
    // moves. 65 seconds read as 01:05, and the ad cannot be started again while the boost runs.
    panel.Refresh();
    EXPECT_TRUE(panel.Shown().adTime);
    EXPECT_FALSE(panel.Shown().adInteractable);
    EXPECT_EQ(panel.Shown().adTimeText, "01:05");

    game::FloorInfo* machine = nullptr;
    // The machine is looked up by type, so the test does not depend on which id it has; the search
    // stops at the first match.
    for (int id = 1; id <= 10 && machine == nullptr; ++id) {
        if (Station(1, id)->floorType == game::FloorType::Fabricationmachine) {
            machine = Station(1, id);
        }
    }
    ASSERT_NE(machine, nullptr);
    machine->SetFloorLevel(10);  // looks 1..3 earned
    machine->RefreshData();
    FloorUIModel machinePanel;
    machinePanel.SetData(machine);
    machinePanel.Open();
    const std::string type(game::EnumName(machine->floorChildType));
    // With three looks earned, the milestone icon previews the fourth.
    EXPECT_EQ(machinePanel.Shown().levelDaseIconSprite, type + "_4");
    const int skin = machine->FloorSkin();
    machinePanel.OnClickBackItem();
    // Going back stops at look 1, whichever look was worn before.
    EXPECT_EQ(machine->FloorSkin(), std::max(skin - 1, 1));
    // Steps forward until the arrow disappears, which must happen at look 3, the last one earned;
    // if the arrow stayed, the loop would not end.
    while (machinePanel.Shown().arrowNext) {
        machinePanel.OnClickNextItem();
    }
    EXPECT_EQ(machine->FloorSkin(), 3);
    EXPECT_EQ(machinePanel.Shown().productSprite, type + "_3");
    EXPECT_TRUE(machinePanel.Shown().arrowBack);
}

TEST_F(PanelModelTest, OfficeShowsFreeMaxAndRefusesWhatItCannotSell) {
    game::WorldInfo& world = World();
    game::OfficeWindowModel office;
    Currency().SetGold(0.0);
    // The price is set to zero by hand to get the "Free" label; the RefreshData call further down
    // restores the real one.
    world.upgradeCarCountMoney = 0.0;
    office.Refresh();
    EXPECT_EQ(office.Shown().count.priceText, "Free");
    EXPECT_EQ(office.Shown().count.icon, "Bus_Truck_Count");
    EXPECT_EQ(office.Shown().count.descKey, "Quantity + 1");

    world.RefreshData();
    const int count = world.WoodCarCount();
    // A world whose next vehicle is free would rightly sell it without gold, so the refusal is
    // checked only when there is a price.
    if (world.upgradeCarCountMoney > 0.0) {
        EXPECT_FALSE(game::OfficeWindowModel::BuyCount());
        EXPECT_EQ(world.WoodCarCount(), count);
    }
    // So much gold that both loops are ended by the caps of 5 vehicles and load 13, not by running
    // out of money. Vehicles are bought first, since load is locked while there are none.
    Currency().SetGold(1e40);
    while (game::OfficeWindowModel::BuyCount()) {
    }
    while (game::OfficeWindowModel::BuyLoad()) {
    }
    office.Refresh();
    EXPECT_EQ(world.WoodCarCount(), 5);
    EXPECT_EQ(world.WoodCarLoad(), 13);
    EXPECT_EQ(office.Shown().count.priceText, "Max");
    EXPECT_EQ(office.Shown().load.priceText, "Max");
    EXPECT_TRUE(office.Shown().count.cover);
}

// More load needs a vehicle: without one the grey load button says so, whatever the gold,
// in the words of the world's own vehicle.
TEST_F(PanelModelTest, OfficeLoadWithoutAVehicleSaysToBuyOneFirst) {
    const struct {
        game::WorldType type;
        const char* key;
    } cases[] = {{game::WorldType::Truck, "Buy a truck first"},
                 {game::WorldType::Train, "Buy a train first"}};
    game::WorldInfo& world = World();
    Currency().SetGold(1e40);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        world.worldType = c.type;
        // Resets the count for each case, because the previous one ended with a vehicle.
        world.SetWoodCarCount(0);
        game::OfficeWindowModel office;
        office.Refresh();
        EXPECT_TRUE(office.Shown().load.cover);
        EXPECT_EQ(office.Shown().load.lockKey, c.key);
        EXPECT_EQ(office.Shown().count.lockKey, "");
        world.SetWoodCarCount(1);
        office.Refresh();
        EXPECT_FALSE(office.Shown().load.cover);
        EXPECT_EQ(office.Shown().load.lockKey, "");
    }
}

TEST_F(PanelModelTest, FreeHireIsOfferedOnTheFirstEntryOnly) {
    Worlds().SetIsFreeCar(true);
    game::WorldInfo& world = World();
    game::AdCarUIItemModel items[3];
    for (int i = 0; i < 3; ++i) {
        // The item gets a plain pointer to a boost that the world's list owns, plus its index,
        // which decides who shows the free offer.
        items[i].SetData(world.adBoostList[static_cast<std::size_t>(i)].get(), i);
    }
    EXPECT_TRUE(items[0].Shown().freeButton);
    EXPECT_FALSE(items[0].Shown().adButton);
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(items[i].Shown().adButton);
        // While the free hire is pending, the other entries still show their ad button but in the
        // inactive state.
        EXPECT_TRUE(items[i].Shown().unactive);
    }
    EXPECT_EQ(items[0].Shown().icon, "AdBus_Truck");

    world.adBoostList[0]->AddAdTime();
    Worlds().SetIsFreeCar(false);
    // The items still show the old offer until refreshed. Now the first counts down its full 420
    // seconds, shown as 07:00, and the others become available.
    for (auto& item : items) {
        item.Refresh();
    }
    EXPECT_TRUE(items[0].Shown().time);
    EXPECT_EQ(items[0].Shown().timeText, "07:00");
    EXPECT_TRUE(items[1].Shown().adButton);
    EXPECT_FALSE(items[1].Shown().unactive);

    // The shared offer rule on its own: a running boost hides the ad button and shows the time
    // left, and an idle one brings the button back.
    const auto offer = game::OfferShown::For(true, 65.0f);
    EXPECT_FALSE(offer.adButton);
    EXPECT_EQ(offer.timeText, "01:05");
    EXPECT_TRUE(game::OfferShown::For(false, 0.0f).adButton);
}

}  // namespace
