// The memory API against the console emulator through the host's MIDI services: requests and
// edits leave through the port object and the host's output; answers come back on the host's
// MIDI thread through the event filter and the port object into the decoder.

#include "DecoderTestSupport.h"
#include "EmulatorLinkSupport.h"

#include "memory/api/link/CompIMPEventFilter.h"
#include "memory/api/link/TInputOutput.h"
#include "memory/api/link/TParamChangeResponeHandler.h"
#include "memory/api/link/TransferResult.h"
#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/CSceneMemory.h"
#include "memory/store/ItemImage.h"
#include "memory/store/ItemLayouts.h"
#include "memory/wire/BulkPacking.h"
#include "memory/wire/SysexCodec.h"
#include "emulator/CConsoleEndpoint.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/GuidConversion.h"
#include "tests/memory/store/ShowScenes.h"
#include "tests/memory/store/StoreFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace {

using namespace std::chrono_literals;

class DecoderLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAppServer::Instance();
        api.reset(createMemAPI(nullptr, &linkServices));
        api->setApiClock(&clock);
        auto counting = std::make_unique<CountingRegistry>();
        registry = counting.get();
        api->setObserverRegistry(std::move(counting));
        ASSERT_TRUE(link.connect(*api, consoleClock));
        services = link.services;
        endpoint = link.endpoint;
        ASSERT_TRUE(waitFor([&] {
            QCoreApplication::processEvents();
            return api->changeDispatcher() != nullptr;
        }));
    }
    void TearDown() override
    {
        EXPECT_TRUE(link.disconnect());
        api.reset();
        endpoint.reset();
        EXPECT_TRUE(link.release());
        QCoreApplication::processEvents();
        CAppServer::release();
    }

    CConsoleEmulator& console() { return endpoint->emulator(); }

    // Sends the request on a thread of its own and waits for the answer on the injected clock.
    // The console answers inside its receive, so once it has counted the request its answer is
    // queued; once the MIDI thread has handed that on, the decoder has completed the waiter or
    // never will: what the waiter holds then is kept in answeredInTime, and the clock is moved
    // past the timeout.
    int request(const Bytes& message, int key1, int key2, int key3, int mode)
    {
        TParamChangeResponeHandler waiter(api.get(), key1, key2, key3, mode);
        const int received = console().receivedCount();
        std::future<int> result = std::async(std::launch::async, [&] {
            return waiter.sendAndWait(message.data(), int(message.size()), kRequestTimeoutMs);
        });
        EXPECT_TRUE(waitFor([&] { return console().receivedCount() > received; }));
        EXPECT_TRUE(services->waitForIdle(10s));
        answeredInTime = waiter.result();
        clock.advance(kRequestTimeoutMs);
        return result.get();
    }
    int requestCells(int element, int param, int channel)
    {
        NS_Sysex::WireCell cell;
        NS_Sysex::wireCellOf(element, param, channel, cell);
        Bytes message(NS_Sysex::kSysexShortCapacity);
        message.resize(size_t(NS_Sysex::buildParameterRequest(message.data(), 0, cell)));
        return request(message, element, param, channel, TParamChangeResponeHandler::kWaitParameterChange);
    }
    int requestItem(char type, int wireItem)
    {
        Bytes message(NS_Sysex::kSysexShortCapacity);
        message.resize(size_t(NS_Sysex::buildBulkRequest(message.data(), 0, NS_Sysex::BulkRequest{type, wireItem})));
        return request(message, type, wireItem, 0, TParamChangeResponeHandler::kWaitBulkItem);
    }

    // The waiter's result before the clock passed the timeout (kTransferTimedOut: none yet).
    int answeredInTime = kTransferTimedOut;
    TManualApiClock clock;
    CManualConsoleClock consoleClock;
    FakeApiServices linkServices = consoleLinkServices();
    std::unique_ptr<TMemAPI> api;
    CountingRegistry* registry = nullptr;
    CMidiServices* services = nullptr;
    std::shared_ptr<CConsoleEndpoint> endpoint;
    EmulatorLink link;
};

TEST_F(DecoderLink, TheConsoleStartsFromTheEditorsResetState)
{
    std::vector<std::string> differences;
    console().withMemory([&](CMixerMemory& memory) {
        CMixerMemory& editorMemory = *api->memory();
        for (uint32_t e = 0; e < memory.elementCount(); ++e) {
            // The editor's effect layers set the units' algorithm parameters and the effect
            // library's unit records from the effect types on every reset, and its scene memory
            // books the reset's store of scene 00. This API is made without the effect catalogue,
            // which the emulator runs: the units' tempo mirror, which the catalogue's upkeep fills,
            // is left out of the backup cells of the effect units, and nothing else of them.
            if (e == kEffect || e == kBackupMemoryEfLibrary || e == kBackupMemoryScene)
                continue;
            const CElement* mine = editorMemory.element(e);
            const CElement* theirs = memory.element(e);
            for (uint32_t p = 0; p < theirs->paramCount(); ++p) {
                if (e == kBackupEffect && p >= BackupEffectParam::kEffectTempoBasePrm1 &&
                    p <= BackupEffectParam::kEffectTempoBaseBPM)
                    continue;
                for (uint32_t c = 0; c < theirs->channelCount(); ++c)
                    if (mine->getValue(c, p) != theirs->getValue(c, p))
                        differences.push_back(std::to_string(e) + "/" + std::to_string(p) + "/" + std::to_string(c));
            }
        }
    });
    EXPECT_TRUE(differences.empty()) << differences.size()
                                     << " cells differ: " << ::testing::PrintToString(differences);
}

TEST_F(DecoderLink, RequestsForOneCellAndForARowAreAnsweredAndStored)
{
    console().withMemory([](CMixerMemory& memory) {
        for (uint32_t c = 0; c < 48; ++c)
            memory.element(kInputFader)->setValueCore(c, 0, int32_t(100 + c), kFlagsAll);
    });
    registry->observe({kInputFader, 0, 5});
    EXPECT_EQ(requestCells(kInputFader, 0, 5), kTransferOk);
    EXPECT_EQ(api->getValue(kInputFader, 0, 5), 105);
    EXPECT_EQ(api->getValue(kInputFader, 0, 6), 0);
    EXPECT_GE(registry->count({kInputFader, 0, 5}), 1);

    EXPECT_EQ(requestCells(kInputFader, 0, NS_Sysex::kAllChannels), kTransferOk);
    for (int c = 0; c < 48; ++c)
        EXPECT_EQ(api->getValue(kInputFader, 0, c), 100 + c) << c;
}

// The console's answers that repeat what the editor holds (a receive's, a confirmation's) are no
// change of the session; an answer or a report that brings another value is one. What a transmit
// reads back is none either way (Synchronisation, OnlyAConsoleChangeDuringATransmit...).
TEST_F(DecoderLink, OnlyAConsoleValueThatDiffersFromTheHeldOneMarksTheSession)
{
    struct Case
    {
        const char* what;
        int console; // the console's fader of input 3 before the request
        bool marks;
    };
    const Case kCases[] = {
        {"an answer with the value held", 0, false},
        {"an answer with another value", 321, true},
        {"an answer with that value again", 321, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        console().withMemory([&](CMixerMemory& memory) {
            memory.element(kInputFader)->setValueCore(3, 0, c.console, kFlagsAll);
        });
        api->setModified(false);
        ASSERT_EQ(requestCells(kInputFader, 0, 3), kTransferOk);
        ASSERT_EQ(api->getValue(kInputFader, 0, 3), c.console);
        EXPECT_EQ(api->isModified(), c.marks);
    }
    // An item: a plug-in card's data, new, then the same again.
    for (const bool fresh : {true, false}) {
        SCOPED_TRACE(fresh ? "an item the editor did not hold" : "the same item again");
        console().setBulkItem('N', 1, pattern(700, 5));
        api->setModified(false);
        ASSERT_EQ(requestItem('N', 1), kTransferOk);
        EXPECT_EQ(api->isModified(), fresh);
    }
    // A fader moved at the console's surface, and the same value reported again.
    for (const bool moved : {true, false}) {
        SCOPED_TRACE(moved ? "a fader moved at the console" : "the same value reported again");
        api->setModified(false);
        if (moved)
            ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, 4, 222), kStatusOk);
        else
            api->setValueFromConsole(kInputFader, 0, ~4, 222, TMemAPIBasic::allFlagsButTransmit());
        ASSERT_TRUE(services->waitForIdle(10s));
        ASSERT_TRUE(waitFor([&] { return api->getValue(kInputFader, 0, 4) == 222; }));
        EXPECT_EQ(api->isModified(), moved);
    }
}

TEST_F(DecoderLink, BulkItemsArriveInBlocksAndAreApplied)
{
    const Bytes card = pattern(2 * 3072 + 700, 3);
    const Bytes automix = pattern(4 * 3072 + 1, 4);
    console().setBulkItem('N', 1, card);
    console().setBulkItem('a', 256, automix);
    EXPECT_EQ(requestItem('N', 1), kTransferOk);
    EXPECT_EQ(api->pluginCardData(1), card);
    EXPECT_EQ(requestItem('a', 256), kTransferOk);
    auto* library = static_cast<FakeAutomixLibrary*>(api->automix());
    EXPECT_EQ(library->current, automix);
    EXPECT_TRUE(library->currentCompressed);
}

TEST_F(DecoderLink, ACorruptedBlockIsRefusedAndTheMemoryStaysAsItWas)
{
    const Bytes before = pattern(50, 1);
    api->setPluginCardData(0, before.data(), uint32_t(before.size()));
    const Bytes card = pattern(3 * 3072, 2);
    console().setBulkItem('N', 0, card);
    // The checksum byte of the first block arrives altered.
    console().corruptNext(1);
    EXPECT_EQ(requestItem('N', 0), kTransferTimedOut);
    EXPECT_EQ(api->pluginCardData(0), before);
    // Asked again, the item comes whole.
    EXPECT_EQ(requestItem('N', 0), kTransferOk);
    EXPECT_EQ(api->pluginCardData(0), card);
}

// An answer the editor cannot take is no answer: the request waiting for it fails with the
// reason, and what it names stays as it was.
TEST_F(DecoderLink, AnAnswerTheEditorCannotTakeFailsItsRequest)
{
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    Bytes gate;
    Bytes scene;
    {
        std::lock_guard lock(*api);
        CLibraryBase* gates = api->libraryOf(kLibraryGate);
        ASSERT_EQ(gates->store(0, 2, 40, flags), kStatusOk);
        gate.resize(gates->itemSize());
        ASSERT_EQ(gates->copyItem(40, gate.data(), uint32_t(gate.size())), kStatusOk);
        CLibraryBase* scenes = api->libraryOf(kLibraryScene);
        ASSERT_EQ(scenes->store(0, 0, 5, flags), kStatusOk);
        const uint8_t* stored = nullptr;
        uint32_t length = 0;
        ASSERT_EQ(scenes->getItem(5, stored, length), kStatusOk);
        scene.assign(stored, stored + length);
    }
    ASSERT_EQ(api->libraryClear(kLibraryGate, 40, flags), 0);
    ASSERT_EQ(api->libraryClear(kLibraryScene, 5, flags), 0);
    // Two bytes short of its layout, and a checksum that does not add up either: the length is
    // the fault named.
    gate.resize(gate.size() - 2);
    fixChecksum(gate.data(), uint32_t(gate.size()));
    gate.back() ^= 0x01;
    // A stored scene whose header announces an image two bytes short of its layout.
    scene[23] = uint8_t(scene[23] - 2);
    scene.back() ^= 0x01;
    console().setBulkItem('G', 39, gate);
    console().setBulkItem('m', 4, scene);
    EXPECT_EQ(requestItem('G', 39), int(int16_t(kStatusBadImage)));
    EXPECT_FALSE(api->libraryHasData(kLibraryGate, 40));
    EXPECT_EQ(requestItem('m', 4), int(int16_t(kStatusBadImage)));
    EXPECT_FALSE(api->libraryHasData(kLibraryScene, 5));

    // The scene order table asked for, answered with 8 bytes where it has 202.
    ISceneMemory* order = api->sceneMemory();
    Bytes before(order->orderTableSize());
    order->getOrderTable(before.data());
    console().setOrderTable(NS_Sysex::kOrderTableScene, pattern(8));
    api->setModified(false);
    const Bytes ask = bytes("F0 mk 30 md 0C 13 00 F7");
    EXPECT_EQ(request(ask, NS_Sysex::kSelectOrderTable, NS_Sysex::kOrderTableScene, 0,
                      TParamChangeResponeHandler::kWaitOrderTable),
              kTransferRefused);
    Bytes after(order->orderTableSize());
    order->getOrderTable(after.data());
    EXPECT_EQ(after, before);
    EXPECT_FALSE(api->isModified());
}

TEST_F(DecoderLink, AnAnswerThatCanNeverBeTakenFailsItsRequestBeforeTheTimeout)
{
    struct Case
    {
        const char* what;
        char type;
        int wireItem;
        Bytes item;
    };
    const Case cases[] = {
        {"a gate item larger than any gate item", 'G', 39, pattern(5000)},
        {"plug-in card data item 2 (it has items 0 and 1)", 'N', 2, pattern(10)},
        {"a type this editor has no store for", 'X', 0, pattern(10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        console().setBulkItem(c.type, c.wireItem, c.item);
        EXPECT_EQ(requestItem(c.type, c.wireItem), kTransferRefused);
        EXPECT_EQ(answeredInTime, kTransferRefused);
    }
    EXPECT_FALSE(api->libraryHasData(kLibraryGate, 40));
    EXPECT_TRUE(api->pluginCardData(0).empty());
}

TEST_F(DecoderLink, RealTimeBytesInsideAMessageAreSkippedAtBothEnds)
{
    // A clock merged into the console's output lands inside its report of a fader move.
    console().insertNext(1, 9, 0xF8);
    ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, 3, 600), kStatusOk);
    EXPECT_TRUE(waitFor([&] { return api->getValue(kInputFader, 0, 3) == 600; }));
    // Active sensing and a clock inside a change the editor sends reach the console's input alike.
    Bytes change(NS_Sysex::kSysexShortCapacity);
    change.resize(size_t(NS_Sysex::buildParameterChange(change.data(), 0, kInputFader, 0, 4, 700)));
    change.insert(change.begin() + 9, 0xFE);
    change.insert(change.end() - 1, 0xF8);
    ASSERT_TRUE(api->sendMessage(int(change.size()), change.data()));
    EXPECT_EQ(console().value(kInputFader, 0, 4), 700);
}

TEST_F(DecoderLink, TheConsolesHeartbeatBringsTheLinkUpAndItsStateIsFetched)
{
    console().withMemory(
        [](CMixerMemory& memory) { memory.element(kBackupCurrentFs)->setValueCore(0, 0, 3, kFlagsAll); });
    console().setHeartbeatPeriod(1'000'000);
    consoleClock.advance(1'000'000);
    console().poll();
    ASSERT_TRUE(waitFor([&] { return api->isConsolePresent(); }));
    // On entry the editor asks for the automix status and the sampling frequency.
    EXPECT_TRUE(waitFor([&] { return api->getValue(kBackupCurrentFs, 0, 0) == 3; }));
}

TEST_F(DecoderLink, EditsAndLibraryFunctionsReachTheConsole)
{
    EXPECT_EQ(api->setValue(kInputFader, 0, 3, 500, TMemAPIBasic::allCellFlags(), 1), 0);
    EXPECT_EQ(console().value(kInputFader, 0, 3), 500u);
    api->sendLibraryFunction(kLibraryGate, 0, 2, 9, NS_Sysex::kFunctionRecall);
    const NS_Sysex::LibraryFunction recall{NS_Sysex::kFunctionRecall, kLibraryGate, 9, 2};
    EXPECT_EQ(console().libraryFunctions(), (std::vector<NS_Sysex::LibraryFunction>{recall}));
    // Offline, nothing leaves.
    api->setOnline(false);
    api->setValue(kInputFader, 0, 3, 600, TMemAPIBasic::allCellFlags(), 1);
    EXPECT_EQ(console().value(kInputFader, 0, 3), 500u);
}

// One item of every library and collection leaves as bulk blocks, is kept by the console, and
// comes back on request into the editor's emptied copy: the image the editor then holds is the
// one it sent.
TEST_F(DecoderLink, EveryLibraryAndCollectionItemTravelsOutAndBackUnchanged)
{
    constexpr int kCollection = -1;
    struct Case
    {
        const char* what;
        char type;
        int item;
        int library; // kCollection: the item is live cells
        int kind;
        int target;
        int element;
        int param;
        int channel;
        int value;
    };
    const Case kCases[] = {
        {"EQ library slot", 'Q', 50, kLibraryEqualizer, 1, 3, kBusEQ, 3, 3, 40},
        {"gate library slot", 'G', 10, kLibraryGate, 0, 2, kInputGate, 10, 2, -300},
        {"compressor library slot", 'Y', 40, kLibraryCompressor, 4, 1, kStereoComp, 6, 1, 9},
        {"channel library slot", 'H', 10, kLibraryChannel, 0, 4, kInputFader, 0, 4, 600},
        {"current data of input 5", 'H', 256 + 4, kCollection, 0, 4, kInputFader, 0, 4, 610},
        {"effect library slot", 'E', 70, kLibraryEffect, 0, 1, kEffect, 20, 1, 1000},
        {"setup memory", 'S', 256, kCollection, 0, 0, kSetupPortNameAD, 0, 0, 'Z'},
        {"user-defined layer 3", 'L', 2, kCollection, 0, 0, kSetupRemoteUDFBCName, 0, 33, 'Q'},
        {"user-defined key 6", 'V', 5, kCollection, 0, 0, kSetupUserDefine, 33, 5, 'M'},
        {"user-assignable layer 4", 'U', 3, kCollection, 0, 0, kUserAssignableLayer, 2, 3, 30},
        {"program changes", 'P', 256, kCollection, 0, 0, kSetupPGMChangeTable, 0, 7, 9},
        {"control changes", 'C', 256, kCollection, 0, 0, kSetupCntrlChangeTable, 5, 9, 3},
    };
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const int before = api->getValue(c.element, c.param, c.channel);
        ASSERT_NE(before, c.value);
        api->setValue(c.element, c.param, c.channel, c.value, flags, 0);
        ASSERT_EQ(api->getValue(c.element, c.param, c.channel), c.value);
        if (c.library != kCollection) {
            std::lock_guard lock(*api);
            ASSERT_EQ(api->libraryOf(c.library)->store(uint32_t(c.kind), uint32_t(c.target), uint32_t(c.item), flags),
                      kStatusOk);
        }
        TBulkDescriptor& type = api->bulkDescriptors(false).at(c.type);
        const bool current = !type.isLibraryItem(c.item);
        const uint16_t index = type.accessorIndex(c.item);
        const uint16_t sub = type.subIndex(c.item);
        const auto read = [&] {
            Bytes image(type.accessor->largestItem());
            uint32_t length = uint32_t(image.size());
            EXPECT_EQ(type.accessor->getData(current, index, sub, image.data(), length, false), 0);
            image.resize(length);
            return image;
        };
        const Bytes image = read();
        ASSERT_FALSE(image.empty());

        // Out, block by block, as a synchronisation sends it.
        const int wire = NS_Sysex::bulkWireItem(c.type, c.item);
        const int received = console().bulkItemsReceived();
        Bytes block(NS_Sysex::kBulkBlockCapacity);
        for (int k = 0; k < NS_Sysex::bulkBlockCount(int(image.size())); ++k) {
            const int length =
                NS_Sysex::buildBulkBlock(block.data(), 0, c.type, wire, k, image.data(), int(image.size()));
            ASSERT_GT(length, 0);
            ASSERT_TRUE(api->sendMessage(length, block.data()));
        }
        ASSERT_TRUE(waitFor([&] { return console().bulkItemsReceived() > received; }));
        EXPECT_EQ(console().bulkItem(c.type, wire), image);

        // The editor forgets the item, then asks the console for it.
        if (c.library != kCollection) {
            ASSERT_EQ(api->libraryClear(c.library, c.item, flags), 0);
            EXPECT_EQ(type.accessor->dataSize(false, index), 0u);
        } else {
            api->setValue(c.element, c.param, c.channel, before, flags, 0);
        }
        ASSERT_EQ(requestItem(c.type, wire), kTransferOk);
        EXPECT_EQ(read(), image);
        if (c.library == kCollection) {
            EXPECT_EQ(api->getValue(c.element, c.param, c.channel), c.value);
        }
    }
}

TEST_F(DecoderLink, ASceneFromTheConsoleIsKeptCompressedAndRecallsCellForCellAsTheConsoleHoldsIt)
{
    // The console holds a show's scene in its live memory and as scene 5 in stored form.
    std::vector<uint8_t> plain;
    console().withMemory([&](CMixerMemory& memory) {
        LayoutCollection packer(memory, kSceneLayoutVariants, kSceneCurrentVariant, 1, true);
        packer.init();
        plain = showScenes(memory, packer, 1).front();
    });
    Bytes stored(kSceneWorkBufferBytes);
    {
        std::lock_guard lock(*api);
        auto* scenes = dynamic_cast<CSceneMemory*>(api->libraryOf(kLibraryScene));
        ASSERT_NE(scenes, nullptr);
        stored.resize(scenes->compressImage(plain.data(), stored.data(), uint32_t(stored.size())));
    }
    ASSERT_LT(stored.size(), plain.size() / 2);
    // Scene 5 is wire item 4.
    console().setBulkItem('m', 4, stored);

    ASSERT_EQ(requestItem('m', 4), kTransferOk);
    // The scene cells of both memories, element by element, parameter by parameter.
    struct Cell
    {
        uint32_t element, param, channel;
        int32_t value;
        bool operator==(const Cell&) const = default;
    };
    // The group level snapshots, which the editor's recall takes anew from the faders.
    const auto firstCompared = [](uint32_t element) -> uint32_t {
        switch (element) {
        case kInputGroup:
        case kSceneInputGroup: return 24;
        case kSceneOutputGroup:
        case kBusOutGroup:
        case kAUXOutGroup:
        case kStereoOutGroup: return 16;
        default: return 0;
        }
    };
    const auto sceneCells = [&](const CMixerMemory& memory) {
        std::vector<Cell> cells;
        for (uint32_t e = 0; e < kElementCount; ++e) {
            const CElement* element = memory.element(e);
            if (!element->livesInSceneImage())
                continue;
            const uint32_t last = firstCompared(e) ? firstCompared(e) : element->paramCount();
            for (uint32_t p = 0; p < last; ++p)
                for (uint32_t c = 0; c < element->channelCount(); ++c)
                    cells.push_back({e, p, c, element->getValue(c, p)});
        }
        return cells;
    };
    std::vector<Cell> ours;
    {
        std::lock_guard lock(*api);
        auto* scenes = dynamic_cast<CSceneMemory*>(api->libraryOf(kLibraryScene));
        const uint8_t* kept = nullptr;
        uint32_t length = 0;
        ASSERT_EQ(scenes->getItem(5, kept, length), kStatusOk);
        EXPECT_EQ(Bytes(kept, kept + length), stored);
        EXPECT_EQ(scenes->store().fileSize(5), stored.size());
        ASSERT_EQ(scenes->recall(0, 0, 5, api->allCellFlags()), kStatusOk);
        ours = sceneCells(*api->memory());
    }
    std::vector<Cell> theirs;
    console().withMemory([&](CMixerMemory& memory) { theirs = sceneCells(memory); });
    EXPECT_GT(ours.size(), 5000u);
    ASSERT_EQ(ours.size(), theirs.size());
    for (size_t i = 0; i < ours.size(); ++i)
        ASSERT_EQ(ours[i].value, theirs[i].value)
            << "element " << ours[i].element << " parameter " << ours[i].param << " channel " << ours[i].channel;
}

} // namespace
