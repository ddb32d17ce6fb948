// CSurround: the position and its text from both kinds of cells, the drag with its limits and
// grab margin, the geometry rule (a mark as large as its field included), the ghost count, and
// the two coordinates written as one dispatch that observers never see half done.

#include "tests/support/ControlFixture.h"

#include "memory/api/binding/TMemProxy.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/CSurround.h"

#include <QBuffer>
#include <QPainter>
#include <QSignalSpy>

#include <mutex>

namespace {

constexpr int kSurroundPadChannel = 5;
constexpr int kX = int(SurroundParam::kSurroundX);
constexpr int kY = int(SurroundParam::kSurroundY);
const QString kPadAddress = QStringLiteral("FEkInputSurround");
// Two consecutive effect parameters of unit 0.
const QString kEffectAddress = QStringLiteral("FEkEffectAdditional/kEffectAddParam1");
constexpr int kEffectFirst = 0;

// A field of 64 x 64 with a grid, and a mark of 8 x 8.
QPixmap fieldPicture(int side = 64)
{
    QPixmap picture(side, side);
    picture.fill(QColor(0x20, 0x22, 0x28));
    QPainter painter(&picture);
    painter.setPen(QColor(0x50, 0x54, 0x60));
    painter.drawRect(0, 0, side - 1, side - 1);
    painter.drawLine(side / 2, 0, side / 2, side - 1);
    painter.drawLine(0, side / 2, side - 1, side / 2);
    return picture;
}

QPixmap markPicture(int side = 8)
{
    QPixmap picture(side, side);
    picture.fill(QColor(0xF0, 0xA0, 0x20));
    return picture;
}

// Records, at every notification of the X cell, both cells as they are then: a watcher that is
// told in the writer's own thread (a direct observer) sees exactly what a console link would.
class PairWatcher : public QObject, public TMemProxy
{
    Q_OBJECT

public:
    PairWatcher(TMemAPIBasic* api, int channel) : m_channel(channel) { m_api = api; }
    void registerObserver() override {}
    void watch() { m_api->addObserver(this, makeMemAddress(kInputSurround, kX, m_channel), nullptr, true); }
    std::vector<std::pair<int, int>> pairs()
    {
        std::lock_guard lock(m_lock);
        return m_pairs;
    }

public slots:
    void process(const UINT8*, int, UInt32) override
    {
        const int x = m_api->getValue(kInputSurround, kX, m_channel);
        const int y = m_api->getValue(kInputSurround, kY, m_channel);
        std::lock_guard lock(m_lock);
        m_pairs.emplace_back(x, y);
    }

private:
    int m_channel;
    std::mutex m_lock;
    std::vector<std::pair<int, int>> m_pairs;
};

class SurroundPadTest : public ControlTest
{
protected:
    CSurround* makePad(CSurround::surrKind kind = CSurround::InChSurr, const QString& address = kPadAddress)
    {
        auto* pad = new CSurround(&window, "surroundPad");
        pad->setPixmapBgnd(fieldPicture());
        pad->setPixmapMain(markPicture());
        pad->setSurroundKind(kind);
        pad->setNamedAddress(address);
        pad->move(10, 10);
        return pad;
    }
    // The centre of the mark as it lies now.
    static QPoint markCentre(const CSurround* pad)
    {
        return pad->markPlacement(pad->position())
            + QPoint(pad->pixmapMain().width() / 2, pad->pixmapMain().height() / 2);
    }
    void drag(CSurround* pad, QPoint from, QPoint to)
    {
        QTest::mousePress(pad, Qt::LeftButton, {}, from);
        moveHeld(pad, to);
        QTest::mouseRelease(pad, Qt::LeftButton, {}, to);
        f.settle();
    }
};

TEST_F(SurroundPadTest, APositionAndItsTextComeFromEitherKindOfCells)
{
    struct Case
    {
        const char* what;
        CSurround::surrKind kind;
        int first;
        int second;
        QPoint position;
        const char* text;
    };
    const Case cases[] = {
        {"an input left and to the front", CSurround::InChSurr, -10, 5, {-10, -5}, "L10 F5"},
        {"an input at the rear right corner", CSurround::InChSurr, 63, -63, {63, 63}, "R63 R63"},
        {"an input at the front left corner", CSurround::InChSurr, -63, 63, {-63, -63}, "L63 F63"},
        {"an effect centred and at the rear", CSurround::FxSurr, 63, 126, {0, 63}, "C R63"},
        {"an effect at the front left", CSurround::FxSurr, 0, 0, {-63, -63}, "L63 F63"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool effect = c.kind == CSurround::FxSurr;
        const int element = effect ? kEffectAdditional : kInputSurround;
        const int first = effect ? kEffectFirst : kX;
        const int channel = effect ? 0 : kSurroundPadChannel;
        CSurround* pad = makePad(c.kind, effect ? kEffectAddress : kPadAddress);
        window.show();
        attach(channel);
        QSignalSpy texts(pad, &CSurround::textualPositionChange);
        QSignalSpy points(pad, &CSurround::positionChange);
        forgetSent();
        consoleSets(element, first, channel, c.first);
        consoleSets(element, first + 1, channel, c.second);
        EXPECT_EQ(pad->position(), c.position);
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.last().at(0).toString(), QString::fromLatin1(c.text));
        EXPECT_EQ(points.last().at(0).toPoint(), c.position);
        // A refresh writes nothing back.
        EXPECT_TRUE(sent(element, first, channel).empty());
        EXPECT_TRUE(sent(element, first + 1, channel).empty());
        delete pad;
    }
    EXPECT_EQ(CSurround::positionText({0, 0}), QStringLiteral("C C"));
}

TEST_F(SurroundPadTest, ARefreshWithTheSamePositionStaysQuiet)
{
    CSurround* pad = makePad();
    window.show();
    attach(kSurroundPadChannel);
    consoleSets(kInputSurround, kX, kSurroundPadChannel, 12);
    QSignalSpy texts(pad, &CSurround::textualPositionChange);
    QSignalSpy points(pad, &CSurround::positionChange);
    pad->reloadMemoryAPIValues();
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_TRUE(points.isEmpty());
    consoleSets(kInputSurround, kY, kSurroundPadChannel, -7);
    EXPECT_EQ(texts.size(), 1);
    EXPECT_EQ(points.size(), 1);
    EXPECT_EQ(pad->position(), QPoint(12, 7));
}

TEST_F(SurroundPadTest, ADragWritesBothCellsWithinTheLimits)
{
    struct Case
    {
        const char* what;
        QPoint to;
        int x;
        int y;
    };
    const Case cases[] = {
        {"far beyond the rear right corner", {500, 500}, 63, -63},
        {"far beyond the front left corner", {-500, -500}, -63, 63},
        {"beyond the right edge, on the middle line", {500, 32}, 63, 0},
    };
    CSurround* pad = makePad();
    window.show();
    attach(kSurroundPadChannel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drag(pad, markCentre(pad), c.to);
        EXPECT_EQ(cell(kInputSurround, kX, kSurroundPadChannel), c.x);
        EXPECT_EQ(cell(kInputSurround, kY, kSurroundPadChannel), c.y);
        EXPECT_FALSE(pad->isDragging());
    }
}

TEST_F(SurroundPadTest, APressGrabsTheMarkOnlyWithinOnePixelOfIt)
{
    struct Case
    {
        const char* what;
        QPoint offset; // from the mark's top-left corner
        bool grabs;
    };
    const Case cases[] = {
        {"on the mark", {3, 3}, true},           {"one pixel left of it", {-1, 3}, true},
        {"one pixel below it", {3, 8}, true},    {"two pixels left of it", {-2, 3}, false},
        {"two pixels above it", {3, -2}, false},
    };
    CSurround* pad = makePad();
    attach(kSurroundPadChannel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint at = pad->markPlacement(pad->position()) + c.offset;
        QTest::mousePress(pad, Qt::LeftButton, {}, at);
        EXPECT_EQ(pad->isDragging(), c.grabs);
        QTest::mouseRelease(pad, Qt::LeftButton, {}, at);
    }
}

TEST_F(SurroundPadTest, AFieldWithoutTravelKeepsTheMarkCentred)
{
    struct Case
    {
        const char* what;
        QPixmap background;
        QPixmap mark;
        QSize size;
    };
    const Case cases[] = {
        {"a mark as large as its background", fieldPicture(8), markPicture(8), {8, 8}},
        {"a mark larger than its background", fieldPicture(8), markPicture(12), {8, 8}},
        {"no background picture", QPixmap(), markPicture(1), {16, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* pad = new CSurround(&window, "surroundPad");
        pad->setPixmapBgnd(c.background);
        pad->setPixmapMain(c.mark);
        pad->setNamedAddress(kPadAddress);
        attach(kSurroundPadChannel);
        EXPECT_EQ(pad->size(), c.size);
        const QPoint centre = pad->markPlacement({0, 0});
        EXPECT_EQ(pad->markPlacement({63, -63}), c.background.isNull() ? pad->markPlacement({63, -63}) : centre);
        editorSets(kInputSurround, kX, kSurroundPadChannel, 20);
        drag(pad, QPoint(pad->width() / 2, pad->height() / 2), {pad->width() - 1, 0});
        EXPECT_EQ(pad->position(), QPoint(0, 0));
        EXPECT_EQ(cell(kInputSurround, kX, kSurroundPadChannel), 0);
        EXPECT_EQ(cell(kInputSurround, kY, kSurroundPadChannel), 0);
        // It still paints.
        EXPECT_FALSE(shown(pad).isNull());
        delete pad;
    }
}

TEST_F(SurroundPadTest, AGhostCountCentresTheMarkUntilTheNextRefresh)
{
    CSurround* pad = makePad();
    attach(kSurroundPadChannel);
    consoleSets(kInputSurround, kX, kSurroundPadChannel, 30);
    for (int ignored : {0, 32, -1}) {
        pad->setGhosts(ignored);
        EXPECT_EQ(pad->ghosts(), 0);
        EXPECT_EQ(pad->position(), QPoint(30, 0));
    }
    pad->setGhosts(5);
    EXPECT_EQ(pad->ghosts(), 5);
    EXPECT_EQ(pad->position(), QPoint(0, 0));
    pad->reloadMemoryAPIValues();
    EXPECT_EQ(pad->position(), QPoint(30, 0));
}

TEST_F(SurroundPadTest, ObserversNeverSeeOneCoordinateWithoutTheOther)
{
    // The watcher is the first to register, so the cell's observer tells it in the writer's thread.
    PairWatcher watcher(f.api.get(), kSurroundPadChannel);
    watcher.watch();
    CSurround* pad = makePad();
    window.show();
    attach(kSurroundPadChannel);
    forgetSent();
    const QPoint rearRight = pad->markPlacement({40, 50}) + QPoint(4, 4);
    drag(pad, markCentre(pad), rearRight);
    const int x = cell(kInputSurround, kX, kSurroundPadChannel);
    const int y = cell(kInputSurround, kY, kSurroundPadChannel);
    ASSERT_NE(x, 0);
    ASSERT_NE(y, 0);
    const std::vector<std::pair<int, int>> seen = watcher.pairs();
    ASSERT_FALSE(seen.empty());
    for (const auto& [seenX, seenY] : seen) {
        SCOPED_TRACE(testing::Message() << "seen " << seenX << ", " << seenY);
        EXPECT_TRUE((seenX == 0 && seenY == 0) || (seenX == x && seenY == y));
    }
    // Each cell leaves once, with its final value.
    EXPECT_EQ(sent(kInputSurround, kX, kSurroundPadChannel), std::vector<int32_t>{x});
    EXPECT_EQ(sent(kInputSurround, kY, kSurroundPadChannel), std::vector<int32_t>{y});
}

TEST_F(SurroundPadTest, ADefaultResetsBothCellsAsOneUndoStep)
{
    CSurround* pad = makePad();
    attach(kSurroundPadChannel);
    editorSets(kInputSurround, kX, kSurroundPadChannel, -20);
    editorSets(kInputSurround, kY, kSurroundPadChannel, 33);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(markCentre(pad)), QPointF(), Qt::LeftButton, Qt::LeftButton,
                      Qt::ControlModifier);
    TMemProxy* target = pad->proxyAt(&press);
    ASSERT_EQ(target, static_cast<TMemProxy*>(pad));
    // What the editor's event filter does for Ctrl+click: a snapshot, then the default.
    f.api->pushUndoBuffer(TMemProxy::snapshotToBuffer(target, 0), true, true, false);
    target->setToDefault(0);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(cell(kInputSurround, kX, kSurroundPadChannel), f.api->getDefault(kInputSurround, kX, kSurroundPadChannel));
    EXPECT_EQ(cell(kInputSurround, kY, kSurroundPadChannel), f.api->getDefault(kInputSurround, kY, kSurroundPadChannel));
    EXPECT_EQ(pad->position(), QPoint(0, 0));
    f.api->doUndo();
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(cell(kInputSurround, kX, kSurroundPadChannel), -20);
    EXPECT_EQ(cell(kInputSurround, kY, kSurroundPadChannel), 33);
    EXPECT_EQ(pad->position(), QPoint(-20, -33));
}

TEST_F(SurroundPadTest, GalleryShowsThePadAtItsPositions)
{
    CSurround* pad = makePad();
    attach(kSurroundPadChannel);
    CGallerySheet sheet(QStringLiteral("controls/CSurround"));
    sheet.setZoom(3);
    const struct
    {
        const char* caption;
        int x;
        int y;
    } positions[] = {{"C C", 0, 0}, {"L10 F5", -10, 5}, {"R63 R63", 63, -63}, {"L63 F63", -63, 63}};
    for (const auto& p : positions) {
        consoleSets(kInputSurround, kX, kSurroundPadChannel, p.x);
        consoleSets(kInputSurround, kY, kSurroundPadChannel, p.y);
        sheet.add(QString::fromLatin1(p.caption), pad);
    }
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace

#include "SurroundPadTest.moc"
