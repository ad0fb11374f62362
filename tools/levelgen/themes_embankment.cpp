// The embankment: the river with the chain bridge and the far bank's houses,
// the lamps along the river wall, the tram on its rails, and on the cobbles
// this side the people's groups with room between them: the tram stop and
// its waiting pair, the flower stall with its goods, a bench under a lime.
#include "tools/levelgen/compose.h"
#include "tools/levelgen/furniture.h"
#include "tools/levelgen/paintkit.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {
// The river wall's stone parapet along the quay, its capstones lit.
void parapet(QPainter& p, double quay)
{
    const QColor stone(178, 170, 152);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, quay - 10, kWidth, 12), litGradient(QRectF(0, quay - 10, kWidth, 12), shade(stone, 0.92), 0.2));
    p.fillRect(QRectF(0, quay - 12, kWidth, 3), shade(stone, 1.12)); // the capstones' top
    p.setPen(QPen(shade(stone, 0.7), 0.7));
    for (double x = 9; x < kWidth; x += 22) {
        p.drawLine(QPointF(x, quay - 12), QPointF(x, quay - 9));
        p.drawLine(QPointF(x + 11, quay - 9), QPointF(x + 11, quay + 2));
    }
    p.drawLine(QPointF(0, quay - 4), QPointF(kWidth, quay - 4));
    p.fillRect(QRectF(0, quay + 2, kWidth, 2.5), QColor(0, 0, 0, 50));
}

// Two people waiting for the tram (`k` 1: about 50 px tall): a man in his
// hat reading the paper, a woman beside him with her bag.
void waitingPair(Scene& s, QPointF foot, double k, bool facingLeft, const QColor& coat, const QColor& hers)
{
    s.surfaces.pieces.push_back(QRectF(foot.x() - 18 * k, foot.y() - 54 * k, 36 * k, 54 * k));
    QPainter p(&s.base);
    figureAt(p, foot, k, facingLeft, QRectF(-18, -2.5, 36, 5), 60);
    townsfolk(p, -8, 46, coat, true, 1.5); // standing, feet together
    p.setPen(QPen(QColor(120, 115, 105), 0.6)); // the paper held open before him
    p.setBrush(QColor(238, 234, 222));
    p.drawRect(QRectF(-3, -32, 11, 13));
    p.drawLine(QPointF(2.5, -32), QPointF(2.5, -19));
    p.setPen(QPen(QColor(150, 145, 135), 0.6));
    for (double y = -29; y < -20; y += 2.5)
        p.drawLine(QPointF(-1.5, y), QPointF(1.5, y)), p.drawLine(QPointF(3.5, y), QPointF(6.5, y));
    townsfolk(p, 12, 41, hers, false, 1.5);
    p.setPen(QPen(QColor(90, 50, 35), 0.8));
    p.setBrush(QColor(120, 65, 40)); // her bag on her arm
    p.drawRoundedRect(QRectF(16, -22, 7, 6), 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(17, -26, 5, 7), 0, 180 * 16);
}

// The flower stall: a counter under a striped awning on two poles, its
// seller behind it in her headscarf. The counter's top is a shelf for the
// pots and jars of flowers; what stands by it is by a stall.
void flowerStall(Scene& s, Rng& r, double x0, double x1, double feet, const QColor& stripe)
{
    const double top = feet - 30, awning = feet - 70;
    {
        QPainter p(&s.base);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(70, 60, 50), 2.4));
        for (const double x : {x0 + 2, x1 - 2})
            p.drawLine(QPointF(x, awning + 4), QPointF(x, top));
        // The seller, from the waist up behind her counter.
        const double sx = (x0 + x1) / 2 + (x1 - x0) * 0.18;
        s.surfaces.pieces.push_back(QRectF(sx - 10, top - 34, 20, 34));
        p.setPen(Qt::NoPen);
        QPainterPath apron;
        apron.moveTo(sx - 9, top);
        apron.lineTo(sx - 7, top - 22);
        apron.quadTo(sx, top - 25, sx + 7, top - 22);
        apron.lineTo(sx + 9, top);
        apron.closeSubpath();
        p.setBrush(litGradient(apron.boundingRect(), QColor(70, 110, 150), 0.3));
        p.drawPath(apron);
        p.setBrush(QColor(225, 185, 150));
        p.drawEllipse(QRectF(sx - 4, top - 32, 8, 9));
        p.setBrush(QColor(200, 50, 45)); // her headscarf, knotted under the chin
        p.drawChord(QRectF(sx - 5, top - 34, 10, 9), 0, 180 * 16);
        p.drawPolygon(QPolygonF({QPointF(sx - 5, top - 29), QPointF(sx - 7, top - 24), QPointF(sx - 3, top - 27)}));
        // The awning, its stripes and scalloped edge.
        QPainterPath cloth;
        cloth.moveTo(x0 - 6, awning + 10);
        cloth.lineTo(x0 + 2, awning);
        cloth.lineTo(x1 - 2, awning);
        cloth.lineTo(x1 + 6, awning + 10);
        const int scallops = 7;
        for (int i = scallops; i > 0; --i) {
            const double a = x0 - 6 + i * (x1 - x0 + 12) / scallops, b = x0 - 6 + (i - 1) * (x1 - x0 + 12) / scallops;
            cloth.quadTo((a + b) / 2, awning + 16, b, awning + 10);
        }
        cloth.closeSubpath();
        p.setBrush(QColor(245, 242, 232));
        p.drawPath(cloth);
        p.save();
        p.setClipPath(cloth);
        p.setBrush(stripe);
        for (double x = x0 - 6; x < x1 + 6; x += 12)
            p.drawPolygon(QPolygonF({QPointF(x, awning), QPointF(x + 6, awning), QPointF(x + 6 + 2, awning + 18), QPointF(x + 2, awning + 18)}));
        p.restore();
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRect(QRectF(x0 + 2, awning + 14, x1 - x0 - 4, 3));
    }
    paintCounter(s, r, x0, x1, top, 6, feet, QColor(150, 110, 70));
    s.surfaces.stands.emplace_back(x0, top, x1 - x0, 6);
}
} // namespace

void buildEmbankment(Scene& s, Rng& r, int v)
{
    v %= 3;
    const Daylight d = v == 2 ? night(r) : daylight(v * 2 + 1, r);
    s.finish.tint = d.tint;
    const double far = 150 + v * 20 + r.range(-8, 8), quay = far + (v == 2 ? 128 : 146) + r.range(0, 14);
    // Where the three groups stand: the tram stop with its pair, the flower
    // stall, the lime with its bench. Each composition puts another group in
    // the middle; the second visit is seen mirrored, so its table is drawn
    // for that (its lime ends up on the left, the stall on the right).
    struct Spots {
        double stop, pair, pigeon;     // the stop's sign, the pair, a pigeon by them
        double stall0, stall1, can;    // the stall's ends; its watering can, off the middle
        double lime, bench, dog, bike; // the lime and what gathers round it
        double tram, sparrow, spare;
    };
    static constexpr Spots kSpots[3] = {
        {44, 80, 116, 206, 318, 58, 150, 96, 44, 184, 170, 118, 230},  // stop, lime, stall
        {44, 80, 112, 126, 222, -58, 286, 322, 44, 250, 200, 62, 180}, // stop, stall, lime
        {150, 186, 222, 12, 122, 58, 294, 240, 190, 328, 290, 150, 60},  // stall, stop, lime
    };
    const Spots& at = kSpots[v];
    skyAndGround(s, r, d, far, QColor(140, 135, 125), QColor(120, 120, 115));
    {
        QPainter p(&s.base); // the far bank's houses
        p.setRenderHint(QPainter::Antialiasing);
        Rng b(r.seed());
        for (double x = 0; x < kWidth; x += b.range(18, 30)) {
            const double h = b.range(20, 45);
            p.fillRect(QRectF(x, far - h, 26, h + 2), mix(d.haze, QColor(200, 180, 150), 0.35));
            for (double wy = far - h + 5; wy < far - 4; wy += 8)
                p.fillRect(QRectF(x + 5, wy, 3, 4), d.night ? QColor(255, 220, 140) : QColor(90, 90, 110));
        }
    }
    water(s, r, d, far + 2, quay, QColor(60, 90, 100));
    {
        QPainter p(&s.base); // the suspension bridge: two towers and their chains
        p.setRenderHint(QPainter::Antialiasing);
        const double deck = far + 40, t1 = v == 1 ? 60 : 110, t2 = t1 + 180;
        p.fillRect(QRectF(0, deck, kWidth, 6), QColor(90, 95, 90));
        for (double tx : {t1, t2}) {
            p.fillRect(QRectF(tx - 12, deck - 75, 24, 90), litGradient(QRectF(tx - 12, deck - 75, 24, 90), QColor(185, 175, 150)));
            p.fillRect(QRectF(tx - 5, deck - 55, 10, 40), QColor(90, 85, 75));
        }
        p.setPen(QPen(QColor(60, 70, 65), 2));
        p.setBrush(Qt::NoBrush);
        QPainterPath chain;
        chain.moveTo(-40, deck - 70);
        chain.quadTo((-40 + t1) / 2, deck - 20, t1, deck - 70);
        chain.quadTo((t1 + t2) / 2, deck + 10, t2, deck - 70);
        chain.quadTo((t2 + kWidth + 60) / 2, deck - 20, kWidth + 60, deck - 70);
        p.drawPath(chain);
        p.setPen(QPen(QColor(60, 70, 65), 0.8));
        for (double x = t1 + 10; x < t2 - 5; x += 10) {
            const double t = (x - t1) / (t2 - t1), cy = (1 - t) * (1 - t) * (deck - 70) + 2 * t * (1 - t) * (deck + 10) + t * t * (deck - 70);
            p.drawLine(QPointF(x, cy), QPointF(x, deck));
        }
        verticalGradient(p, QRectF(0, quay, kWidth, kHeight - quay), {{0, QColor(170, 165, 155)}, {1, QColor(120, 115, 110)}});
        cobbles(p, QRectF(0, quay + 40, kWidth, kHeight - quay - 40), QColor(150, 145, 140), r.seed());
        parapet(p, quay);
        p.setPen(QPen(QColor(60, 60, 60), 1.5)); // tram rails
        p.drawLine(QPointF(0, quay + 32), QPointF(kWidth, quay + 32));
        p.drawLine(QPointF(0, quay + 37), QPointF(kWidth, quay + 37));
    }
    // On the river: boats, a pair of ducks; gulls over it.
    group(s, r, Boat, 2, {30, 324, far + 50, quay - 30}, 0.5, 0.75, {QColor(250, 250, 245), QColor(200, 60, 50)}, QColor(245, 240, 230), QColor(40, 90, 160));
    // The ducks keep between the lamps, so none seems to sit on one.
    gear(s, Duck, 116 + r.range(-8, 8), quay - 44, 0.85, QColor(120, 90, 60), QColor(60, 120, 80), r.chance(0.5));
    gear(s, Duck, 238 + r.range(-8, 8), quay - 26, 0.95, QColor(235, 232, 222), QColor(60, 120, 80), r.chance(0.5));
    group(s, r, Bird, 3, {20, 334, 20, far - 60}, 0.9, 1.1, {QColor(245, 245, 245)}, QColor(200, 200, 200));
    for (Obj& o : s.objs)
        if (o.kind == Bird)
            o.shape = 1;
    // The lamps along the river wall, evenly, lit at night; a flag at the landing.
    for (int i = 0; i < 3; ++i)
        gear(s, Lamp, 56 + i * 121.0, quay + 6, 0.85, QColor(40, 45, 50)).variant = d.night ? 1 : 0;
    gear(s, Flag, 334, quay + 4, 0.9, QColor(205, 40, 45), QColor(245, 245, 240));
    put(s, Tram, at.tram + r.range(-4, 4), quay + 36, 1.5, QColor(245, 200, 30)).variant = r.between(0, 3);
    // This side of the rails: the tram stop and its waiting pair.
    const double stopY = quay + 54;
    gear(s, TramStop, at.stop, stopY, 1.25, QColor(30, 80, 160));
    waitingPair(s, QPointF(at.pair, stopY + 2), 1.0, false, anyOf(r, {QColor(60, 60, 70), QColor(90, 70, 55)}),
                anyOf(r, {QColor(150, 50, 60), QColor(60, 100, 140), QColor(200, 160, 80)}));
    gear(s, Pigeon, at.pigeon, stopY + 10, 1.1, QColor(150, 155, 165), QColor(), at.pigeon > at.pair);
    // The flower stall across from it, its pots on the counter, buckets of
    // flowers and a watering can before it.
    const double stallFeet = quay + 104, sx0 = at.stall0, sx1 = at.stall1;
    flowerStall(s, r, sx0, sx1, stallFeet, v == 2 ? QColor(60, 120, 80) : QColor(200, 60, 60));
    const std::size_t onCounter = s.objs.size();
    setOut(s, r, (sx0 + sx1) / 2 - 14, stallFeet - 27, {Vase, Pot, Vase}, 0.9, {QColor(60, 110, 180), QColor(190, 100, 60), QColor(240, 236, 225)});
    hideOne(s, r, onCounter);
    for (std::size_t i = onCounter, n = s.objs.size(); i < n; ++i) { // each with its flowers
        const Obj under = s.objs[i];
        if (!under.visible) // the pot a difference brings comes empty: flowers alone would hang in the air
            continue;
        Obj& bloom = put(s, Flower, under.pos.x(), under.pos.y() - 22 * under.scale, 0.7, anyOf(r, {QColor(230, 50, 70), QColor(250, 200, 40), QColor(240, 240, 235), QColor(150, 80, 200)}));
        bloom.count = 5 + int(i % 3);
        setOn(bloom, s.objs[i]);
    }
    const double front = stallFeet + 14;
    for (int i = 0; i < 2; ++i) {
        const Obj pail = gear(s, Bucket, (sx0 + sx1) / 2 + (i ? 26 : -22), front + i * 3, 0.65, QColor(150, 155, 160), QColor(90, 95, 100));
        put(s, i ? Tulip : Flower, pail.pos.x(), pail.pos.y() - 24 * 0.65, 0.75, i ? QColor(235, 90, 120) : QColor(250, 200, 40));
        setOn(s.objs.back(), s.objs[s.objs.size() - 2]);
    }
    gear(s, WateringCan, (sx0 + sx1) / 2 + at.can, front + 6, 0.9, QColor(60, 120, 90), QColor(), at.can < 0);
    // Between the two, nearer: a young lime, a bench in its shade with a
    // basket left on it and the owner's dog lying at its end, a bicycle
    // leant against the tree; sparrows at the crumbs in front.
    const double restY = quay + 110;
    Obj& lime = put(s, Tree, at.lime, restY - 2, 0.8, QColor(70, 130, 60), QColor(70, 130, 60));
    lime.count = 0;
    lime.deny |= Move | Remove;
    gear(s, Bench, at.bench, restY + 2, 1.25, anyOf(r, {QColor(90, 110, 70), QColor(120, 85, 55)}));
    gear(s, Basket, at.bench + (at.bench < at.lime ? -10 : 10), restY + 2 - 11.5 * 1.25, 0.75, QColor(190, 150, 90), QColor(160, 120, 60));
    setOn(s.objs.back(), s.objs[s.objs.size() - 2]);
    gear(s, Dog, at.dog, restY + 8, 1.0, anyOf(r, {QColor(190, 140, 80), QColor(60, 55, 50)}), QColor(), at.dog > at.bench);
    gear(s, Bicycle, at.bike, restY + 6, 1.3, anyOf(r, {QColor(40, 90, 60), QColor(170, 40, 40), QColor(40, 60, 120)}), QColor(), at.bike > at.lime);
    gear(s, Sparrow, at.sparrow, kHeight - 18, 1.2, QColor(130, 95, 60), QColor(), true);
    gear(s, Sparrow, at.sparrow + 28, kHeight - 10, 1.25, QColor(140, 100, 65), QColor(), false);
    spare(s, Pigeon, at.spare, kHeight - 22, 1.2, QColor(120, 125, 135));
}

} // namespace levelgen
