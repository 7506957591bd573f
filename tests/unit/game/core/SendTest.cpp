/*
 * Tests the message bus behind Send: who is called, in what order, and what happens when a
 * listener changes the registrations, sends again or throws. Listeners append their name and
 * argument count to a shared list, so one comparison checks both order and content. The fixture
 * resets the singletons after a test, which drops the callbacks before they could refer to
 * listeners that are gone. Two further groups check the typed reading of message arguments and the
 * fixed numbering of message ids.
 */
#include "game/core/Send.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace game {
namespace {

// A listener whose reactions are switched on by its fields. On works through them in a fixed order
// after logging the call: unregister, register another, send again, then throw.
struct Listener {
    std::string name;
    // A reference to the fixture's list, so calls from several listeners land in one sequence.
    std::vector<std::string>& calls;
    Listener* toRegister = nullptr;
    bool unregisterSelf = false;
    bool resend = false;
    bool fail = false;

    // Builds a new callback at each use. Unregistering still works with it because callbacks are
    // compared by object and method.
    BroadcastCallBack Cb() { return BroadcastCallBack::Bind<&Listener::On>(this); }
    void On(MsgArgs args) {
        calls.push_back(name + ":" + std::to_string(args.size()));
        if (unregisterSelf) {
            Send::UnregisterMsg(SendType::GoldChange, Cb());
        }
        if (toRegister != nullptr) {
            Send::RegisterMsg(SendType::GoldChange, toRegister->Cb());
        }
        if (resend) {
            // Cleared before the send, since the nested message reaches this same listener again
            // and would otherwise recurse without end.
            resend = false;
            Send::SendMsg(SendType::GoldChange, {1, 2});
        }
        if (fail) {
            throw std::runtime_error("listener failed");
        }
    }
    // A second method on the same object, used to show that one target may be registered once for
    // each of its methods.
    void Other(MsgArgs) { calls.push_back(name + ":other"); }
};

class SendTest : public ::testing::Test {
  protected:
    void TearDown() override { ResetAllSingletons(); }
    std::vector<std::string> calls;
};

TEST_F(SendTest, RegistrationOrderAndDuplicatesByTargetAndMethod) {
    Listener a{"a", calls}, b{"b", calls};
    Send::RegisterMsg(SendType::GoldChange, b.Cb());
    Send::RegisterMsg(SendType::GoldChange, a.Cb());
    Send::RegisterMsg(SendType::GoldChange, b.Cb());  // same object and method: ignored
    Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Bind<&Listener::Other>(&b));
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:0", "a:0", "b:other"}));

    // One unregister undoes any number of registrations; unknown ones are ignored.
    Send::UnregisterMsg(SendType::GoldChange, b.Cb());
    // Nothing was registered for this message, so the call must have no effect on the GoldChange
    // list.
    Send::UnregisterMsg(SendType::DiamondChange, b.Cb());
    calls.clear();
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:0", "b:other"}));
    Send::SendMsg(SendType::NewWorld);  // no list: nothing happens
}

TEST_F(SendTest, SnapshotRules) {
    Listener late{"late", calls};
    Listener self{"self", calls};
    self.unregisterSelf = true;
    self.toRegister = &late;
    Listener after{"after", calls};
    Send::RegisterMsg(SendType::GoldChange, self.Cb());
    Send::RegisterMsg(SendType::GoldChange, after.Cb());

    // A send works through the listeners that were present when it began. Changes made by self
    // take effect at the next send, where self is gone and late comes behind after.
    Send::SendMsg(SendType::GoldChange);
    // The self-unregistering listener ran once; the one registered during the send did not.
    EXPECT_EQ(calls, (std::vector<std::string>{"self:0", "after:0"}));
    calls.clear();
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(calls, (std::vector<std::string>{"after:0", "late:0"}));
}

TEST_F(SendTest, NestedSendFinishesBeforeOuterContinues) {
    Listener a{"a", calls}, b{"b", calls};
    a.resend = true;
    Send::RegisterMsg(SendType::GoldChange, a.Cb());
    Send::RegisterMsg(SendType::GoldChange, b.Cb());
    Send::SendMsg(SendType::GoldChange);
    // The argument counts tell the two sends apart: 0 marks the outer one and 2 the nested one.
    // Both listeners get the nested message before b gets the outer one.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:0", "a:2", "b:2", "b:0"}));
}

TEST_F(SendTest, FailingListenerStopsItsSendAndTheBusRecovers) {
    Listener a{"a", calls}, b{"b", calls};
    a.fail = true;
    Send::RegisterMsg(SendType::GoldChange, a.Cb());
    Send::RegisterMsg(SendType::GoldChange, b.Cb());
    // The exception reaches the sender, and b is not called for that message. The second send
    // below shows that a throw leaves both registrations in place.
    EXPECT_THROW(Send::SendMsg(SendType::GoldChange), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:0"}));
    a.fail = false;
    calls.clear();
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:0", "b:0"}));
}

enum class Color { Red, Green };
struct Payload {};

TEST(MsgArg, TypedReadsAndMismatchesLogInsteadOfFailing) {
    Payload p;
    // One value of each kind at a known position, so that the reads below can ask for the right
    // type or a wrong one.
    const MsgValue values[] = {MsgValue(3), MsgValue(2.5), MsgValue(Color::Green), MsgValue(&p),
                               MsgValue(true)};
    MsgArgs args(values);
    EXPECT_EQ(MsgArg<int>(args, 0), 3);
    EXPECT_DOUBLE_EQ(MsgArg<double>(args, 0), 3.0);  // ints widen
    EXPECT_DOUBLE_EQ(MsgArg<double>(args, 1), 2.5);
    EXPECT_EQ(MsgArg<Color>(args, 2), Color::Green);
    EXPECT_EQ(MsgArg<Payload*>(args, 3), &p);
    EXPECT_TRUE(MsgArg<bool>(args, 4));

    tf::LogCapture log;
    // A failed read returns the given fallback, or null for a pointer without one. Different
    // fallbacks, -1 and -2, show that each call returns its own.
    EXPECT_EQ(MsgArg<int>(args, 1, -1), -1);  // a double is not an int
    EXPECT_EQ(MsgArg<int>(args, 9, -2), -2);  // past the end
    EXPECT_EQ(MsgArg<Payload*>(args, 0), nullptr);
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 3);
}

// The numbers are part of saves and logs: each is used once, in rising order, and the reserved
// ones (retired ids among them) stay unnamed so they cannot come back by mistake.
TEST(SendType, IdsKeepTheirNumbersAndReservedOnesStayFree) {
    // Starting from 0 also requires the first id to be positive. The strict comparison in the loop
    // catches a repeated number as well as one out of order.
    int previous = 0;
    for (const auto& entry : EnumTraits<SendType>::values) {
        EXPECT_GT(static_cast<int>(entry.value), previous) << entry.name;
        previous = static_cast<int>(entry.value);
    }
    // The last number in the table has to match the declared maximum, so adding a higher id means
    // raising kMaxSendType too.
    EXPECT_EQ(previous, kMaxSendType);
    EXPECT_EQ(static_cast<int>(SendType::GoldChange), 6);
    EXPECT_EQ(EnumName(SendType::BuildFloor), "BuildFloor");
    for (const int reserved : {1, 3, 10, 22, 23, 39, 41, 42, 43, 44, 54, 57, 80}) {
        EXPECT_FALSE(EnumIsDefined(static_cast<SendType>(reserved))) << reserved;
    }
}

}  // namespace
}  // namespace game
