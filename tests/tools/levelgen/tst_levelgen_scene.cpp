// The scene rules: each catches the fault it is there for on a scene broken
// on purpose and lets the sound version of the same scene pass; the tidying
// pass mends what it can; generated levels keep every rule.
#include "tools/levelgen/compose.h"
#include "tools/levelgen/differ.h"
#include "tools/levelgen/furniture.h"
#include "tools/levelgen/kinds.h"
#include "tools/levelgen/pack.h"
#include "tools/levelgen/scenerules.h"
#include "tools/levelgen/themekit.h"
#include "tools/levelgen/themes.h"
#include "tools/levelgen/tidy.h"

#include <QtTest>
#include <map>
#include <set>

using namespace levelgen;

Q_DECLARE_METATYPE(levelgen::SceneRule)

namespace {
// A meadow under an open sky: the ground from y = 200, everything furnished
// so that no square is bare (a field of tall grass painted as one thing each).
Scene meadow()
{
    Scene s;
    s.base = QImage(kWidth, kHeight, QImage::Format_RGB32);
    s.base.fill(QColor(110, 160, 70));
    s.surfaces.ground = 200;
    for (int y = 230, row = 0; y <= kHeight + 40; y += 60, ++row)
        for (int x = 20 + (row % 2) * 30; x < kWidth; x += 62)
            put(s, Bush, x, y, 1.2, QColor(60, 120 + row * 5, 50), QColor(230, 60, 60)).loose = true;
    return s;
}

bool breaks(const std::vector<Breach>& list, SceneRule rule)
{
    return std::any_of(list.begin(), list.end(), [rule](const Breach& b) { return b.rule == rule; });
}

QString listed(const std::vector<Breach>& list)
{
    QStringList out;
    for (const Breach& b : list)
        out << QString::fromLatin1(sceneRuleName(b.rule)) + QStringLiteral(": ") + b.text;
    return out.join(QStringLiteral("; "));
}

Difference diffOn(const Scene& s, int object, unsigned mod, QPoint at)
{
    Difference d;
    d.object = object;
    d.mod = mod;
    d.point = at;
    d.after = s.objs[std::size_t(object)];
    return d;
}
} // namespace

class SceneRulesTest : public QObject {
    Q_OBJECT
private slots:
    void soundMeadowBreaksNothing()
    {
        Scene s = meadow();
        put(s, Sheep, 100, 262, 1.6, QColor(235, 232, 222)).loose = true;
        depthSort(s); // further back: drawn first
        put(s, Bird, 200, 80, 1, QColor(110, 90, 70)).shape = 1; // on the wing
        const std::vector<Breach> b = sceneBreaches(s);
        QVERIFY2(b.empty(), qPrintable(listed(b)));
    }

    void eachBrokenSceneIsCaught_data()
    {
        QTest::addColumn<int>("broken");
        QTest::addColumn<SceneRule>("rule");
        QTest::newRow("floating object") << 0 << SceneRule::Support;
        QTest::newRow("object through another") << 1 << SceneRule::Overlap;
        QTest::newRow("mirrored digit") << 2 << SceneRule::Letters;
        QTest::newRow("fourth copy") << 3 << SceneRule::Copies;
        QTest::newRow("stray price tag") << 4 << SceneRule::Letters;
        QTest::newRow("further back but bigger") << 5 << SceneRule::Depth;
        QTest::newRow("apple as big as a hen") << 6 << SceneRule::Size;
        QTest::newRow("cut by the edge") << 7 << SceneRule::EdgeCut;
        QTest::newRow("bare band") << 8 << SceneRule::EmptyBand;
        QTest::newRow("butterfly resting on water") << 9 << SceneRule::Support;
        QTest::newRow("picture with no wall") << 10 << SceneRule::Support;
        QTest::newRow("mailbox alone in a field") << 11 << SceneRule::Anchor;
        QTest::newRow("toy alone mid-floor") << 12 << SceneRule::Anchor;
        QTest::newRow("third teddy in a room") << 13 << SceneRule::Copies;
        QTest::newRow("lamp standing on a counter") << 14 << SceneRule::Anchor;
        QTest::newRow("gear dotted over a deck") << 15 << SceneRule::Anchor;
        QTest::newRow("dog drawn up in a tree") << 16 << SceneRule::Depth;
        QTest::newRow("bare cobbles, a sparrow on them") << 17 << SceneRule::EmptyBand;
        QTest::newRow("two palms rooted in one spot") << 18 << SceneRule::Overlap;
        QTest::newRow("cup tipped on a shelf") << 19 << SceneRule::Support;
        QTest::newRow("jug tipped on the grass") << 20 << SceneRule::Support;
        QTest::newRow("camp fire on the far shore's edge") << 21 << SceneRule::Support;
        QTest::newRow("dog on a table top") << 22 << SceneRule::Support;
    }
    void eachBrokenSceneIsCaught()
    {
        QFETCH(int, broken);
        QFETCH(SceneRule, rule);
        Scene s = meadow();
        switch (broken) {
        case 0: put(s, Cat, 100, 150, 1.2, QColor(220, 150, 80)); break; // above the ground line, on nothing
        case 1:
            put(s, Camel, 150, 300, 1.2, QColor(200, 160, 110)).loose = true;
            put(s, Cactus, 152, 302, 1.2, QColor(70, 140, 70)).loose = true;
            break;
        case 2: {
            put(s, House, 150, 300, 1.2, QColor(230, 220, 200), QColor(150, 60, 50));
            Obj& plate = put(s, NumberPlate, 150, 260, 1.6, QColor(40, 80, 160));
            plate.count = 7;
            plate.mirror = true;
            break;
        }
        case 3:
            for (int i = 0; i < 4; ++i)
                put(s, Pumpkin, 40 + i * 80, 420, 1.2, QColor(235, 130, 30)).loose = true;
            break;
        case 4: put(s, PriceTag, 120, 300, 1.4, QColor(250, 246, 232)); break;
        case 5:
            put(s, Pig, 80, 240, 1.6, QColor(240, 170, 170)).loose = true;
            put(s, Pig, 250, 420, 1.0, QColor(240, 170, 170)).loose = true;
            break;
        case 6:
            put(s, Chicken, 100, 330, 1.0, QColor(170, 100, 50));
            put(s, Fruit, 180, 330, 2.0, QColor(200, 40, 40));
            break;
        case 7: put(s, Cat, 2, 300, 1.2, QColor(220, 150, 80)); break;
        case 8: {
            Scene bare = s;
            bare.objs.erase(std::remove_if(bare.objs.begin(), bare.objs.end(), [](const Obj& o) { return o.pos.y() > 330 && o.pos.y() < 470; }), bare.objs.end());
            s = bare;
            break;
        }
        case 9:
            s.light.water.emplace_back(300, 400);
            put(s, Butterfly, 150, 350, 1, QColor(240, 200, 40));
            break;
        case 10: put(s, Frame, 150, 300, 1.5, QColor(200, 160, 70)); break; // outdoors, on no house
        case 11: put(s, Mailbox, 150, 330, 1.2, QColor(200, 60, 50)); break;  // among bushes, by no gate or house
        case 12:
            s.objs.clear();
            s.surfaces.wall = true;
            put(s, Car, 170, 420, 1.2, QColor(200, 60, 50)); // far out from the wall, by no other toy
            break;
        case 13: // two of a kind furnish a room; the third is a copying mistake
            s.surfaces.wall = true;
            for (int i = 0; i < 3; ++i)
                put(s, Teddy, 60 + i * 110, 230, 1.2, QColor(170 + 30 * i, 120, 70)).loose = true;
            break;
        case 14:
            s.surfaces.stands.emplace_back(0, 300, kWidth, 0);
            put(s, Lamp, 150, 300, 1.0, QColor(40, 45, 50));
            break;
        case 15: // a pier's deck is ground: an anchor lying mid-deck, by no bollard or crates
            s.objs.clear();
            s.surfaces.stands.emplace_back(0, 300, kWidth, kHeight - 300);
            put(s, Anchor, 170, 420, 1.1, QColor(70, 75, 85));
            break;
        case 16: { // further back than the tree, yet drawn over its crown
            s.objs.clear();
            put(s, Tree, 150, 420, 1.0, QColor(70, 135, 60), QColor(70, 135, 60)).count = 0;
            put(s, Dog, 150, 360, 1.1, QColor(150, 100, 60));
            break;
        }
        case 17: { // a town's cobbles are still bare backdrop where nothing stands on them
            s.objs.clear();
            QPainter p(&s.base);
            cobbles(p, QRectF(0, 200, kWidth, kHeight - 200), QColor(165, 155, 145), 7);
            p.end();
            put(s, House, 60, 205, 1.0, QColor(230, 220, 200), QColor(150, 60, 50));
            put(s, Sparrow, 150, 400, 1.2, QColor(130, 95, 60));
            break;
        }
        case 18: // one tree with two trunks
            put(s, Palm, 150, 330, 1.0, QColor(70, 140, 60));
            put(s, Palm, 156, 334, 0.9, QColor(75, 145, 65));
            break;
        case 19: // standing on one rim of its foot
            s.surfaces.wall = true;
            s.surfaces.stands.emplace_back(100, 200, 150, 8);
            put(s, Cup, 170, 200, 1.0, QColor(220, 200, 60)).rot = 15;
            break;
        case 20: put(s, Jug, 150, 330, 1.2, QColor(180, 90, 50)).rot = -14; break;
        case 21: // at near size where the far hills meet the lake
            s.light.water.emplace_back(240, 330);
            put(s, Campfire, 150, 241, 1.0, QColor(120, 120, 125));
            break;
        case 22: // among the glasses on a tasting table
            s.surfaces.stands.emplace_back(40, 400, 274, 8);
            put(s, Glass, 120, 404, 1.2, QColor(230, 230, 240));
            put(s, Dog, 200, 404, 1.1, QColor(150, 100, 60));
            break;
        }
        const std::vector<Breach> b = sceneBreaches(s);
        QVERIFY2(breaks(b, rule), qPrintable(listed(b)));
    }

    // A hen house, a trough and a pool are painted into the yard's backdrop,
    // so everything is drawn over them: hens in front of the coop and by the
    // pool stand by them; a barrow behind the coop's foot, or a cabbage with
    // its foot in the water, is drawn through them.
    void setPiecesHoldTheirGround_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("through");
        QTest::newRow("hen before the coop") << 150.0 << 318.0 << int(Chicken) << false;
        QTest::newRow("barrow behind the coop's foot") << 150.0 << 300.0 << int(Wheelbarrow) << true;
        QTest::newRow("cabbage in the pool") << 250.0 << 420.0 << int(Cabbage) << true;
        QTest::newRow("hen by the pool") << 250.0 << 445.0 << int(Chicken) << false;
        QTest::newRow("hen by the trough") << 60.0 << 392.0 << int(Chicken) << false;
    }
    void setPiecesHoldTheirGround()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, kind);
        QFETCH(bool, through);
        Scene s;
        s.base = QImage(kWidth, kHeight, QImage::Format_RGB32);
        s.base.fill(QColor(110, 160, 70));
        s.surfaces.ground = 200;
        Rng r(3);
        henHouse(s, {150, 310}, 1.0, QColor(150, 100, 60), QColor(120, 60, 45), true);
        pool(s, r, levelgen::daylight(0, r), QRectF(210, 410, 80, 24));
        trough(s, {60, 380}, 44, QColor(120, 90, 60));
        QCOMPARE(s.surfaces.pieces.size(), std::size_t(3));
        put(s, K(kind), x, y, 1.1, QColor(200, 150, 90), QColor(200, 40, 40));
        QCOMPARE(breaks(overlapBreaches(s), SceneRule::Overlap), through);
        if (!through)
            QVERIFY2(anchorBreaches(s).empty(), qPrintable(listed(anchorBreaches(s))));
    }

    // A picture hangs on the wall beside a window, never over its glass.
    void nothingHangsOverWindowGlass()
    {
        Scene s = meadow();
        s.surfaces.wall = true;
        s.surfaces.glass.push_back(QRectF(200, 40, 100, 120));
        put(s, Frame, 100, 100, 1.5, QColor(200, 160, 70));
        QVERIFY2(!breaks(supportBreaches(s), SceneRule::Support), qPrintable(listed(supportBreaches(s))));
        s.objs.back().pos.setX(240);
        QVERIFY(breaks(supportBreaches(s), SceneRule::Support));
    }

    // A tank's ornaments stand on its sand while its fish swim; a wall lamp
    // hangs on a room's wall, never over a window or out in the open.
    void fittingsRestWhereTheyBelong_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("tank");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("overGlass");
        QTest::addColumn<bool>("held");
        QTest::newRow("diver on the sand") << int(Diver) << true << 420.0 << false << true;
        QTest::newRow("diver up in the water") << int(Diver) << true << 200.0 << false << false;
        QTest::newRow("sword plant up in the water") << int(SwordPlant) << true << 200.0 << false << false;
        QTest::newRow("fish up in the water") << int(Fish) << true << 200.0 << false << true;
        QTest::newRow("wall lamp on the wall") << int(Sconce) << false << 100.0 << false << true;
        QTest::newRow("wall lamp over the glass") << int(Sconce) << false << 100.0 << true << false;
        QTest::newRow("hourglass on nothing") << int(Hourglass) << false << 100.0 << false << false;
    }
    void fittingsRestWhereTheyBelong()
    {
        QFETCH(int, kind);
        QFETCH(bool, tank);
        QFETCH(double, y);
        QFETCH(bool, overGlass);
        QFETCH(bool, held);
        Scene s = meadow();
        s.objs.clear();
        s.surfaces = Surfaces::at(380, true, tank);
        if (overGlass)
            s.surfaces.glass.push_back(QRectF(140, 60, 80, 80));
        put(s, K(kind), 177, y, 1.0, QColor(170, 160, 135));
        QCOMPARE(!breaks(supportBreaches(s), SceneRule::Support), held);
    }

    // A shelf row is one set, and the same picture indoors hangs on its wall.
    void shelvesAndWallsHoldWhatTheyCarry()
    {
        Scene s = meadow();
        s.objs.clear();
        s.surfaces.wall = true;
        s.surfaces.ground = 400;
        s.surfaces.stands.emplace_back(0, 150, kWidth, 0);
        for (int i = 0; i < 6; ++i)
            put(s, Jar, 30 + i * 40, 150, 1.2, QColor(190, 40, 60));
        put(s, Frame, 150, 300, 1.5, QColor(200, 160, 70));
        const std::vector<Breach> b = sceneBreaches(s);
        QVERIFY2(!breaks(b, SceneRule::Copies) && !breaks(b, SceneRule::Support) && !breaks(b, SceneRule::Overlap), qPrintable(listed(b)));
        // Clocks are not such a set: a fourth one on the shelf is one too many.
        for (int i = 0; i < 4; ++i)
            put(s, Clock, 40 + i * 60, 250, 1.2, QColor(200, 160, 70));
        s.surfaces.stands.emplace_back(0, 250, kWidth, 0);
        QVERIFY(breaks(copyBreaches(s), SceneRule::Copies));
    }

    // A patch of pumpkins is a set while each looks its own; a fourth
    // look-alike among them is still a copy too many.
    void pumpkinPatchCountsOnlyLookAlikes()
    {
        Scene s = meadow();
        const QColor cols[] = {QColor(235, 130, 30), QColor(240, 190, 60), QColor(235, 228, 205), QColor(95, 125, 60)};
        for (int i = 0; i < 8; ++i) {
            Obj& o = put(s, Pumpkin, 30 + i * 40, 420, i < 4 ? 1.2 : 0.9, cols[i % 4]);
            o.shape = 0;
        }
        QVERIFY2(!breaks(copyBreaches(s), SceneRule::Copies), qPrintable(listed(copyBreaches(s))));
        for (int i = 0; i < 4; ++i)
            put(s, Pumpkin, 40 + i * 80, 470, 1.25, cols[0]).shape = 1;
        QVERIFY(breaks(copyBreaches(s), SceneRule::Copies));
    }

    // A clock hangs on a tower painted into the backdrop, and only there.
    void paintedWallHoldsItsClock()
    {
        Scene s = meadow();
        s.surfaces.walls.emplace_back(120, 20, 60, 150);
        put(s, Clock, 150, 80, 1.0, QColor(235, 205, 120));
        QVERIFY2(!breaks(supportBreaches(s), SceneRule::Support), qPrintable(listed(supportBreaches(s))));
        put(s, Clock, 260, 80, 1.0, QColor(235, 205, 120));
        QVERIFY(breaks(supportBreaches(s), SceneRule::Support));
    }

    // A prop stands by what explains it: a lamp by a house front, a bucket
    // beside the lamp (a group holds together); tidying takes a lamp left
    // in the open to the house rather than away.
    void propsStandByWhatExplainsThem()
    {
        Scene s = meadow();
        s.objs.clear();
        put(s, House, 100, 260, 1.0, QColor(230, 220, 200), QColor(150, 60, 50));
        put(s, Lamp, 160, 263, 0.8, QColor(60, 60, 65)).loose = true;
        put(s, Bucket, 182, 266, 1.0, QColor(140, 140, 150)).loose = true;
        QVERIFY2(anchorBreaches(s).empty(), qPrintable(listed(anchorBreaches(s))));
        s.objs[1].pos = QPointF(260, 420);
        s.objs[2].pos = QPointF(290, 300);
        QCOMPARE(int(anchorBreaches(s).size()), 2);
        tidyScene(s);
        QVERIFY2(anchorBreaches(s).empty(), qPrintable(listed(anchorBreaches(s))));
        QVERIFY(std::any_of(s.objs.begin(), s.objs.end(), [](const Obj& o) { return o.kind == Lamp && o.visible && o.pos.y() < 300; }));
    }

    // A table painted into a room: what is laid on its rows stands, a basket
    // on the floor by it is explained by it and the same basket across the
    // room is not; a cup with no row under it hangs on the wall; the table's
    // front is furnishing, never a bare square for a rug to be laid over.
    void furnitureHoldsWhatStandsOnAndByIt()
    {
        Scene s;
        s.base = QImage(kWidth, kHeight, QImage::Format_RGB32);
        s.base.fill(QColor(200, 190, 170));
        s.surfaces = Surfaces::at(250, true, false);
        Rng r(7);
        TableLook t;
        t.x0 = 30, t.x1 = 230, t.back = 230, t.front = 280, t.feet = 380;
        t.wood = QColor(150, 100, 60);
        t.cloth = QColor(200, 190, 170); // the wall's own colour: only the noting tells it apart
        t.drop = 60;
        paintTable(s, r, t);
        setOut(s, r, 130, tableRow(t, 0, 2), {Jug, Bread}, rowScale(0, 2, 1.2), {QColor(60, 110, 180)});
        setOut(s, r, 130, tableRow(t, 1, 2), {Plate, Cup}, rowScale(1, 2, 1.2), {QColor(240, 240, 235)});
        put(s, Basket, 210, 400, 1.4, QColor(190, 150, 90));
        QVERIFY2(supportBreaches(s).empty() && anchorBreaches(s).empty() && overlapBreaches(s).empty(), qPrintable(listed(sceneBreaches(s))));
        const QRect table(30, 230, 200, 150);
        for (const QRect& sq : bareSquares(s))
            QVERIFY2(!sq.intersects(table), qPrintable(QStringLiteral("bare square at %1, %2").arg(sq.x()).arg(sq.y())));
        s.objs.back().pos = QPointF(310, 460);
        QVERIFY(breaks(anchorBreaches(s), SceneRule::Anchor));
        put(s, Cup, 300, 200, 1.0, QColor(240, 240, 235));
        QVERIFY(breaks(supportBreaches(s), SceneRule::Support));
    }

    // On a deck, gear gathers by a bollard, a stack of crates, a net: the
    // quay's own groups pass, and the same anchor mid-deck does not.
    void deckGearStandsInGroups()
    {
        Scene s = meadow();
        s.objs.clear();
        Rng r(7);
        deckGear(s, r, 330, false);
        QVERIFY2(anchorBreaches(s).empty() && overlapBreaches(s).empty(), qPrintable(listed(sceneBreaches(s))));
        // The anchor alone mid-deck, the bollard it lay by back at the edge.
        s.objs.erase(std::remove_if(s.objs.begin(), s.objs.end(), [](const Obj& o) { return o.kind != Anchor && o.kind != Bollard; }), s.objs.end());
        QVERIFY(s.objs.size() == 3);
        for (Obj& o : s.objs)
            o.pos = o.kind == Anchor ? QPointF(177, 420) : QPointF(o.pos.x() < 177 ? 40 : 314, 340);
        QVERIFY(breaks(anchorBreaches(s), SceneRule::Anchor));
        // Tidying takes it back to a group rather than leaving it mid-deck.
        tidyScene(s);
        QVERIFY2(anchorBreaches(s).empty(), qPrintable(listed(anchorBreaches(s))));
    }

    void tidyingMendsWhatItCan()
    {
        Scene s = meadow();
        put(s, Cat, 100, 150, 1.2, QColor(220, 150, 80));                         // floating
        put(s, Camel, 150, 300, 1.2, QColor(200, 160, 110)).loose = true;
        put(s, Cactus, 152, 302, 1.2, QColor(70, 140, 70)).loose = true;         // through the camel
        put(s, House, 150, 300, 1.2, QColor(230, 220, 200), QColor(150, 60, 50));
        put(s, NumberPlate, 150, 260, 1.6, QColor(40, 80, 160)).mirror = true;   // mirrored
        put(s, PriceTag, 120, 300, 1.4, QColor(250, 246, 232));                  // stray
        for (int i = 0; i < 5; ++i)
            put(s, Pumpkin, 40 + i * 70, 440, 1.2, QColor(235, 130, 30)).loose = true;
        tidyScene(s);
        std::vector<Breach> left;
        for (auto rule : {supportBreaches, overlapBreaches, letterBreaches, copyBreaches})
            for (const Breach& b : rule(s))
                left.push_back(b);
        QVERIFY2(left.empty(), qPrintable(listed(left)));
        QVERIFY(std::any_of(s.objs.begin(), s.objs.end(), [](const Obj& o) { return o.kind == NumberPlate && !o.mirror; }));
    }

    // One thing drawn far too small among a flock drawn to one scale:
    // tidying takes that one away, not every sheep it clashes with.
    void theOddOneOutOfProportionGoes()
    {
        Scene s = meadow();
        s.objs.clear();
        for (int i = 0; i < 3; ++i)
            put(s, Sheep, 70 + i * 60, 420, 1.2, QColor(238, 234, 224));
        put(s, Goat, 290, 420, 0.35, QColor(150, 100, 60));
        QCOMPARE(int(sizeBreaches(s).size()), 3);
        tidyScene(s);
        QVERIFY2(sizeBreaches(s).empty(), qPrintable(listed(sizeBreaches(s))));
        QCOMPARE(std::count_if(s.objs.begin(), s.objs.end(), [](const Obj& o) { return o.kind == Sheep; }), 3);
        QVERIFY(std::none_of(s.objs.begin(), s.objs.end(), [](const Obj& o) { return o.kind == Goat; }));
    }

    void eachBrokenDifferenceSetIsCaught_data()
    {
        QTest::addColumn<int>("broken");
        QTest::addColumn<SceneRule>("rule");
        QTest::newRow("colour-only level") << 0 << SceneRule::ColourOnly;
        QTest::newRow("twin difference") << 1 << SceneRule::Unfair;
        QTest::newRow("near-twin difference") << 6 << SceneRule::Unfair;
        QTest::newRow("crowded band") << 2 << SceneRule::Spread;
        QTest::newRow("blue pumpkin") << 3 << SceneRule::Palette;
        QTest::newRow("sparkle") << 4 << SceneRule::Unfair;
        QTest::newRow("tiny thing") << 5 << SceneRule::Unfair;
    }
    void eachBrokenDifferenceSetIsCaught()
    {
        QFETCH(int, broken);
        QFETCH(SceneRule, rule);
        Scene s = meadow();
        const int first = int(s.objs.size());
        for (int i = 0; i < 6; ++i)
            put(s, K(i % 2 ? Barrel : Crate), 30 + i * 55, 120 + 60 * i, 1.0 + 0.1 * i, QColor(60 + 30 * i, 100, 200 - 25 * i)).loose = true;
        std::vector<Difference> diffs;
        for (int i = 0; i < 6; ++i)
            diffs.push_back(diffOn(s, first + i, i % 3 ? Remove : Recolour, QPoint(30 + i * 55, 110 + 60 * i)));
        switch (broken) {
        case 0:
            for (Difference& d : diffs)
                d.mod = Recolour;
            break;
        case 1: {
            const Obj copy = s.objs[std::size_t(first)];
            s.objs.push_back(copy);
            s.objs.back().pos += QPointF(0, 40);
            break;
        }
        case 6: { // the same crate a shade lighter reads as its copy
            Obj copy = s.objs[std::size_t(first)];
            copy.c1 = copy.c1.lighter(125);
            s.objs.push_back(copy);
            s.objs.back().pos += QPointF(0, 40);
            break;
        }
        case 2:
            for (int i = 0; i < 4; ++i)
                diffs[std::size_t(i)].point.setY(300 + 20 * i);
            break;
        case 3: {
            const int pumpkin = int(s.objs.size());
            put(s, Pumpkin, 200, 440, 1.2, QColor(235, 130, 30));
            Difference d = diffOn(s, pumpkin, Recolour, QPoint(200, 430));
            d.after.c1 = QColor(40, 90, 210);
            diffs.push_back(d);
            break;
        }
        case 4: {
            const int star = int(s.objs.size());
            put(s, Star, 300, 60, 1, QColor(255, 250, 220));
            diffs.push_back(diffOn(s, star, Remove, QPoint(300, 60)));
            break;
        }
        case 5: {
            const int sparrow = int(s.objs.size());
            put(s, Sparrow, 300, 300, 0.8, QColor(150, 110, 80));
            diffs.push_back(diffOn(s, sparrow, Remove, QPoint(300, 295)));
            break;
        }
        }
        const std::vector<Breach> b = differenceBreaches(s, QImage(), diffs);
        QVERIFY2(breaks(b, rule), qPrintable(listed(b)));
    }

    // A dark thing on a dark sky is unfair; a white suit against the night
    // is not, though most of its box is the night around it.
    void darkOnDarkIsTheThingsOwnDarkness()
    {
        Scene s = meadow();
        const int suit = int(s.objs.size());
        put(s, Astronaut, 150, 120, 1.0, QColor(240, 240, 245));
        QImage night(kWidth, kHeight, QImage::Format_RGB32);
        night.fill(QColor(12, 14, 30));
        QCOMPARE(unfairFor(s, night, suit), QStringLiteral("dark on dark"));
        QPainter p(&night);
        const QRect box = bounds(s.objs[std::size_t(suit)]);
        p.fillRect(box.adjusted(box.width() / 4, box.height() / 4, -box.width() / 4, -box.height() / 4), QColor(235, 235, 240)); // the lit suit
        p.end();
        QVERIFY2(unfairFor(s, night, suit).isEmpty(), qPrintable(unfairFor(s, night, suit)));
    }

    void soundDifferenceSetPasses()
    {
        Scene s = meadow();
        const int first = int(s.objs.size());
        for (int i = 0; i < 6; ++i)
            put(s, K(i % 2 ? Barrel : Crate), 30 + i * 55, 120 + 60 * i, 1.0 + 0.1 * i, QColor(60 + 30 * i, 100, 200 - 25 * i)).loose = true;
        std::vector<Difference> diffs;
        for (int i = 0; i < 6; ++i)
            diffs.push_back(diffOn(s, first + i, i ? Remove : Recolour, QPoint(30 + i * 55, 110 + 60 * i)));
        const std::vector<Breach> b = differenceBreaches(s, QImage(), diffs);
        QVERIFY2(b.empty(), qPrintable(listed(b)));
    }

    void recolourKeepsToTheKindsOwnColours_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("pumpkin") << int(Pumpkin) << QColor(235, 130, 30);
        QTest::newRow("water weed, never white or black") << int(Seaweed) << QColor(60, 140, 70);
        QTest::newRow("sword plant") << int(SwordPlant) << QColor(70, 150, 60);
    }
    void recolourKeepsToTheKindsOwnColours()
    {
        QFETCH(int, kind);
        QFETCH(QColor, colour);
        Rng rng(7);
        for (int i = 0; i < 40; ++i) {
            Obj o;
            o.kind = kind;
            o.c1 = colour;
            if (!applyMod(o, Recolour, 0.5, rng))
                continue;
            const std::vector<QColor> natural = naturalColours(kind);
            QVERIFY(!natural.empty());
            QVERIFY(std::any_of(natural.begin(), natural.end(), [&](const QColor& c) { return c == o.c1; }));
        }
    }

    // The same arrangement in other colours is the same layout; another
    // composition of the same theme is not.
    void sharedLayoutIsCaught()
    {
        Scene a = buildScene(1);
        Scene recoloured = a;
        for (Obj& o : recoloured.objs)
            o.c1 = QColor(o.c1.blue(), o.c1.red(), o.c1.green());
        const QImage picture = render(a);
        const std::vector<float> ta = layoutThumbnail(picture);
        QVERIFY(layoutDistance(ta, layoutThumbnail(render(recoloured))) < kMinLayoutDistance);
        // Seen from the other side, in evening light: still the same arrangement.
        QImage evening = picture.mirrored(true, false);
        for (int y = 0; y < evening.height(); ++y)
            for (int x = 0; x < evening.width(); ++x) {
                const QRgb c = evening.pixel(x, y);
                evening.setPixel(x, y, qRgb(std::min(255, qRed(c) + 30), qGreen(c) * 8 / 10, qBlue(c) * 6 / 10));
            }
        QVERIFY(layoutDistance(ta, layoutThumbnail(evening)) < kMinLayoutDistance);
        QVERIFY(layoutDistance(ta, layoutThumbnail(render(buildScene(2)))) >= kMinLayoutDistance);
        // The same theme's next visit has an arrangement of its own.
        QVERIFY(layoutDistance(ta, layoutThumbnail(render(buildScene(37)))) >= kMinLayoutDistance);
    }

    void generatedLevelsKeepTheSceneRules_data()
    {
        QTest::addColumn<int>("n");
        for (int n : {1, 13, 37, 64, 88, 100})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void generatedLevelsKeepTheSceneRules()
    {
        QFETCH(int, n);
        const Level lv = generateLevel(n);
        std::vector<Breach> held; // a bare square may still be left (see the whole-pack test)
        for (const Breach& b : lv.breaches)
            if (b.rule != SceneRule::EmptyBand)
                held.push_back(b);
        QVERIFY2(held.empty(), qPrintable(listed(held)));
    }

    // A stone's detail is a piece broken off it, whatever the stone: no moss
    // (green on a rock read as a recolour), and it shows.
    void aStoneBreaksAPieceOffWithoutGreen_data()
    {
        QTest::addColumn<QColor>("stone");
        QTest::newRow("grey") << QColor(150, 150, 155);
        QTest::newRow("sea stone") << QColor(110, 120, 130);
        QTest::newRow("desert") << QColor(170, 130, 100);
        QTest::newRow("dark sand") << QColor(120, 92, 80);
    }
    void aStoneBreaksAPieceOffWithoutGreen()
    {
        QFETCH(QColor, stone);
        Scene s;
        s.base = QImage(kWidth, kHeight, QImage::Format_RGB32);
        s.base.fill(QColor(225, 195, 140));
        s.surfaces.ground = 100;
        Obj& rock = put(s, Rock, 177, 300, 2.0, stone);
        const QRect box = bounds(rock);
        const auto green = [&](const QImage& img) {
            int n = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    n += c.green() > c.red() + 15 && c.green() > c.blue() + 15;
                }
            return n;
        };
        rock.variant = 0;
        const QImage bare = render(s);
        s.objs.back().variant = 1;
        const QImage detailed = render(s);
        QCOMPARE(green(bare), 0);
        QCOMPARE(green(detailed), 0);
        int changed = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                changed += bare.pixel(x, y) != detailed.pixel(x, y);
        QVERIFY2(changed >= 40, qPrintable(QString::number(changed)));
    }

    // A market stall's sign shows a fruit; a change of its detail shows
    // another fruit, never a key or a fish, and shows in the picture.
    void fruitSignChangesOnlyItsFruit_data()
    {
        QTest::addColumn<int>("fruit");
        for (int fruit = 0; fruit < 4; ++fruit)
            QTest::newRow(qPrintable(QString::number(fruit))) << fruit;
    }
    void fruitSignChangesOnlyItsFruit()
    {
        QFETCH(int, fruit);
        Scene s = meadow();
        Obj& sign = put(s, Sign, 177, 120, 1.3, QColor(50, 60, 55), QColor(240, 240, 230));
        sign.variant = 4 | fruit;
        const QImage before = render(s);
        Rng rng(std::uint64_t(fruit) + 1);
        for (int i = 0; i < 12; ++i) {
            Obj changed = s.objs.back();
            QVERIFY(applyMod(changed, Detail, 0.5, rng));
            QVERIFY2(changed.variant & 4, qPrintable(QStringLiteral("variant %1").arg(changed.variant)));
            Scene after = s;
            after.objs.back() = changed;
            QVERIFY(render(after) != before);
        }
    }

    // The composed outdoor scenes keep their herds, flocks and hens apart
    // by colour or size, so a difference may fall on any of them.
    void outdoorGroupsHaveNoTwins_data()
    {
        QTest::addColumn<int>("n");
        for (int n : {4, 5, 19, 23, 41, 55, 76, 91, 95})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void outdoorGroupsHaveNoTwins()
    {
        QFETCH(int, n);
        const Scene s = buildScene(n);
        int animals = 0;
        for (int i = 0; i < int(s.objs.size()); ++i) {
            const Obj& o = s.objs[std::size_t(i)];
            if (!o.visible || !(o.kind == Cattle || o.kind == Sheep || o.kind == Chicken || o.kind == Camel || o.kind == Pig))
                continue;
            ++animals;
            QVERIFY2(!hasTwin(s, i), qPrintable(QStringLiteral("level %1: a twin %2 at (%3, %4)").arg(n).arg(kindOf(o.kind).name).arg(o.pos.x()).arg(o.pos.y())));
        }
        QVERIFY2(animals >= 2, qPrintable(QStringLiteral("level %1 holds %2 of its herd").arg(n).arg(animals)));
    }

    // The rooms, the porch and the station hold many kinds of thing a
    // difference can fall on, not a few kinds copied about.
    void scenesOfferManyKindsToChange_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("least");
        for (int n : {12, 48, 84}) // the paprika porch
            QTest::newRow(qPrintable(QStringLiteral("porch %1").arg(n))) << n << 15;
        for (int n : {13, 49, 85}) // the toy shelf
            QTest::newRow(qPrintable(QStringLiteral("toys %1").arg(n))) << n << 17;
        for (int n : {16, 52, 88}) // the feast table
            QTest::newRow(qPrintable(QStringLiteral("feast %1").arg(n))) << n << 24;
        for (int n : {20, 56, 92}) // the space station
            QTest::newRow(qPrintable(QStringLiteral("station %1").arg(n))) << n << 10;
        for (int n : {30, 66}) // the moon base
            QTest::newRow(qPrintable(QStringLiteral("moon base %1").arg(n))) << n << 12;
    }
    void scenesOfferManyKindsToChange()
    {
        QFETCH(int, n);
        QFETCH(int, least);
        const Scene s = buildScene(n);
        std::set<int> kinds;
        for (const Obj& o : s.objs)
            if ((o.visible || o.spare) && !isSparkle(o.kind) && (kindOf(o.kind).mods & ~o.deny))
                kinds.insert(o.kind);
        QVERIFY2(int(kinds.size()) >= least, qPrintable(QStringLiteral("level %1: %2 kinds to change").arg(n).arg(kinds.size())));
    }

    // A nursery's toys: each kind twice at most, never two alike; over the
    // station one moon, never copied about.
    void toysAndMoonsAreNotCopiedAbout_data()
    {
        QTest::addColumn<int>("n");
        for (int n : {13, 49, 85, 20, 56, 92})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void toysAndMoonsAreNotCopiedAbout()
    {
        QFETCH(int, n);
        const Scene s = buildScene(n);
        std::map<int, int> copies;
        for (int i = 0; i < int(s.objs.size()); ++i) {
            const Obj& o = s.objs[std::size_t(i)];
            static const std::set<int> toys{Teddy, Robot, Globe, Drum, Blocks, Dice, GiftBox, Car, Ball, Duck, SpinningTop, Cup};
            const bool toy = toys.count(o.kind) > 0;
            if (!(o.visible || o.spare) || !(toy || o.kind == Moon))
                continue;
            copies[o.kind] += o.visible;
            QVERIFY2(!hasTwin(s, i), qPrintable(QStringLiteral("level %1: a twin %2").arg(n).arg(kindOf(o.kind).name)));
        }
        for (const auto& [kind, count] : copies)
            QVERIFY2(count <= (kind == Moon ? 1 : 2), qPrintable(QStringLiteral("level %1: %2 of %3").arg(n).arg(count).arg(kindOf(kind).name)));
    }

    // A market hall's back wall carries the hall's own things (its high
    // windows painted in, its clock, the stalls' hung goods), never the
    // house window or landscape pictures the bare-wall fill would hang.
    void marketHallWallIsTheHalls_data()
    {
        QTest::addColumn<int>("n");
        for (int n : {6, 42, 78})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void marketHallWallIsTheHalls()
    {
        QFETCH(int, n);
        const Scene s = buildScene(n);
        const auto shown = [&](int kind) {
            return int(std::count_if(s.objs.begin(), s.objs.end(), [&](const Obj& o) { return o.visible && o.kind == kind; }));
        };
        QCOMPARE(shown(Window), 0);
        QCOMPARE(shown(Frame), 0);
        QCOMPARE(shown(Clock), 1);
        QVERIFY2(shown(Paprika) >= 4 && shown(Salami) >= 1, qPrintable(QStringLiteral("%1 paprika strings, %2 sausages").arg(shown(Paprika)).arg(shown(Salami))));
    }

    // Every village street is a street of houses, the third one too (it
    // was one house under a great deal of sky).
    void villageStreetHasHouses_data()
    {
        QTest::addColumn<int>("n");
        for (int n : {1, 37, 73})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void villageStreetHasHouses()
    {
        QFETCH(int, n);
        const Scene s = buildScene(n);
        const int houses = int(std::count_if(s.objs.begin(), s.objs.end(), [](const Obj& o) { return o.visible && o.kind == House; }));
        QVERIFY2(houses >= 2, qPrintable(QStringLiteral("level %1: %2 house").arg(n).arg(houses)));
        double street = 0; // where the houses stand
        for (const Obj& o : s.objs)
            if (o.visible && o.kind == House)
                street = std::max(street, o.pos.y());
        QVERIFY2(street >= kHeight * 0.54, qPrintable(QStringLiteral("level %1: the street at %2, under too little sky").arg(n).arg(street)));
        QVERIFY2(street <= kHeight * 0.7, qPrintable(QStringLiteral("level %1: the street at %2, under too much sky").arg(n).arg(street)));
    }

    // On the pier the differences are found from the far shore to the
    // front, not crowded on the deck: three quarters of the height hold one.
    void pierDifferencesSpreadDownThePicture_data()
    {
        QTest::addColumn<int>("n");
        for (int n : {35, 71})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void pierDifferencesSpreadDownThePicture()
    {
        QFETCH(int, n);
        const Level lv = generateLevel(n);
        bool quarter[4] = {};
        for (const Difference& d : lv.diffs)
            quarter[std::clamp(d.point.y() * 4 / kHeight, 0, 3)] = true;
        QVERIFY2(std::count(std::begin(quarter), std::end(quarter), true) >= 3,
                 qPrintable(QStringLiteral("level %1: differences in %2 quarters").arg(n).arg(std::count(std::begin(quarter), std::end(quarter), true))));
    }

    // The pier is a narrow walkway on piles, not a floor of planks with gear
    // spread over it, and it has no lighthouse (that is the harbour's): the
    // anglers' gear and the gulls stand on the walkway or its rail.
    void pierIsAWalkwayOnPiles_data()
    {
        QTest::addColumn<int>("n");
        for (int n : {35, 71})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void pierIsAWalkwayOnPiles()
    {
        QFETCH(int, n);
        const Scene s = buildScene(n);
        const auto walk = std::find_if(s.surfaces.stands.begin(), s.surfaces.stands.end(), [](const QRectF& st) { return isDeck(st); });
        QVERIFY2(walk != s.surfaces.stands.end(), qPrintable(QStringLiteral("level %1: no walkway").arg(n)));
        QVERIFY2(walk->height() < 30, qPrintable(QStringLiteral("level %1: a deck %2 px deep").arg(n).arg(walk->height())));
        QVERIFY(std::none_of(s.objs.begin(), s.objs.end(), [](const Obj& o) { return o.visible && o.kind == Lighthouse; }));
        int onWalk = 0, gulls = 0;
        for (const Obj& o : s.objs) {
            if (!o.visible)
                continue;
            onWalk += onDeck(s, o);
            gulls += o.kind == Gull && onShelf(s, o); // on a rail post's top
        }
        QVERIFY2(onWalk >= 5, qPrintable(QStringLiteral("level %1: %2 things on the walkway").arg(n).arg(onWalk)));
        QVERIFY2(gulls >= 1, qPrintable(QStringLiteral("level %1: no gull on the rail").arg(n)));
    }

    // The embankment's people gather in groups with room between them: the
    // tram stop, the flower stall's counter and the bench all stand, apart.
    void embankmentGroupsStandApart_data()
    {
        QTest::addColumn<int>("n");
        for (int n : {14, 50, 86})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void embankmentGroupsStandApart()
    {
        QFETCH(int, n);
        const Scene s = buildScene(n);
        const auto find = [&](K kind) {
            const auto it = std::find_if(s.objs.begin(), s.objs.end(), [&](const Obj& o) { return o.visible && o.kind == kind; });
            return it == s.objs.end() ? QPointF(-1, -1) : it->pos;
        };
        QPointF counter(-1, -1);
        for (const QRectF& st : s.surfaces.stands)
            if (!isDeck(st) && st.width() > 80)
                counter = QPointF(st.center().x(), st.bottom());
        const QPointF groups[3] = {find(TramStop), counter, find(Bench)};
        for (const QPointF& g : groups)
            QVERIFY2(g.x() >= 0, qPrintable(QStringLiteral("level %1: a group is missing").arg(n)));
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b)
                QVERIFY2(std::abs(groups[a].x() - groups[b].x()) > 60 || std::abs(groups[a].y() - groups[b].y()) > 40,
                         qPrintable(QStringLiteral("level %1: groups %2 and %3 crowd together").arg(n).arg(a).arg(b)));
    }
};

QTEST_MAIN(SceneRulesTest)
#include "tst_levelgen_scene.moc"
