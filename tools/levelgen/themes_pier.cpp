// The fishing pier: a long wooden pier seen from its side, running from a
// pebbly shore out over the water on its piles, anglers sitting on its edge.
#include "tools/levelgen/compose.h"
#include "tools/levelgen/paintkit.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {
// Where the pier stands in one composition, with the land end on the left
// (`land` -1 turns every x round, for a pier running out to the left).
struct PierPlan {
    double horizon = 150;
    double walk = 280;  // top of the walkway's planks
    double water = 0;   // where the piles stand in the water
    double head = 300;  // the x of the pier's far end
    double shore = 440; // where the near shore's pebbles begin
    double bankTo = 140; // the x where the bank from the pier's foot comes down to the shore
    double land = 1;
    double x(double at) const { return land > 0 ? at : kWidth - at; }
    QRectF box(double x0, double y0, double w, double h) const { return land > 0 ? QRectF(x0, y0, w, h) : QRectF(kWidth - x0 - w, y0, w, h); }
};

const QColor kPierWood(128, 98, 72);

// One round pile from `top` down into the water at `foot`, dark and green
// where the water wets it, its reflection wavering below.
void pile(QPainter& p, double x, double top, double foot, double w, double reflect)
{
    const QColor wood = shade(kPierWood, 0.72);
    p.setPen(Qt::NoPen);
    p.setBrush(litGradient(QRectF(x - w / 2, top, w, foot - top), wood, 0.45));
    p.drawRect(QRectF(x - w / 2, top, w, foot - top));
    p.setBrush(QColor(60, 85, 60, 150)); // the weed line the tide leaves
    p.drawRect(QRectF(x - w / 2, foot - 7, w, 7));
    // Its reflection, broken into ripples and fading.
    for (double y = foot + 1; y < foot + reflect; y += 3) {
        const double fade = 1 - (y - foot) / reflect, wob = std::sin(y * 0.9 + x) * 1.6;
        p.setBrush(QColor(40, 35, 30, int(110 * fade)));
        p.drawRect(QRectF(x - w / 2 + wob, y, w, 1.8));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 130), 0.9)); // the ring the swell makes round it
    p.drawEllipse(QPointF(x, foot + 0.5), w * 0.9, 1.6);
}

// The pier itself: the piles under it with their cross braces, the front
// beam, the planks seen a little from above, and the rail along its far
// side. The walkway is noted as a deck and the rail posts' tops as perches.
std::vector<double> pierWalk(Scene& s, const PierPlan& pl)
{
    const double beam = pl.walk + 8, under = beam + 7;
    const double x0 = pl.x(-4), x1 = pl.x(pl.head);
    const double left = std::min(x0, x1), right = std::max(x0, x1);
    std::vector<double> piles;
    for (double at = 70; at < pl.head - 4; at += 46)
        piles.push_back(pl.x(at));
    piles.push_back(pl.x(pl.head - 5));
    QPainter p(&s.base);
    p.setRenderHint(QPainter::Antialiasing);
    // The braces first, behind the piles: an X between each pair.
    p.setPen(QPen(shade(kPierWood, 0.55), 2.2));
    for (std::size_t i = 0; i + 1 < piles.size(); ++i) {
        p.drawLine(QPointF(piles[i], under + 2), QPointF(piles[i + 1], pl.water - 10));
        p.drawLine(QPointF(piles[i + 1], under + 2), QPointF(piles[i], pl.water - 10));
    }
    for (const double at : piles)
        pile(p, at, under - 1, pl.water, 7, 34);
    // The walkway's planks, their ends towards us, then the beam under them.
    p.setPen(Qt::NoPen);
    p.setBrush(litGradient(QRectF(left, pl.walk, right - left, 8), shade(kPierWood, 1.15), 0.2));
    p.drawRect(QRectF(left, pl.walk, right - left, 8));
    p.setPen(QPen(shade(kPierWood, 0.7), 0.7));
    for (double at = left + 5; at < right; at += 9)
        p.drawLine(QPointF(at, pl.walk + 1), QPointF(at - 1.5, pl.walk + 8));
    p.setPen(Qt::NoPen);
    p.setBrush(litGradient(QRectF(left, beam, right - left, 7), shade(kPierWood, 0.85), 0.35));
    p.drawRect(QRectF(left, beam, right - left, 7));
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(QRectF(left, under, right - left, 2.5));
    p.setBrush(QColor(50, 40, 30)); // bolt heads along the beam
    for (const double at : piles)
        p.drawEllipse(QPointF(at, beam + 3.5), 1.1, 1.1);
    // The rail along the far side: posts, a top rail and a middle one.
    const double top = pl.walk - 24;
    std::vector<double> posts;
    for (double at = 66; at <= pl.head - 2; at += 46)
        posts.push_back(pl.x(at));
    posts.push_back(pl.x(pl.head - 3));
    const double railFrom = std::min(posts.front(), posts.back()), railTo = std::max(posts.front(), posts.back());
    for (const double y : {top + 2, top + 12}) {
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRect(QRectF(railFrom, y + 2, railTo - railFrom, 1.5));
        p.setBrush(shade(kPierWood, y < top + 5 ? 1.1 : 0.9));
        p.drawRect(QRectF(railFrom, y, railTo - railFrom, 2.6));
    }
    for (const double at : posts) {
        p.setBrush(litGradient(QRectF(at - 2.5, top, 5, 26), shade(kPierWood, 0.95), 0.4));
        p.drawRect(QRectF(at - 2.5, top, 5, pl.walk + 1 - top));
        s.surfaces.stands.emplace_back(at - 3.5, top - 2, 7, 3);
    }
    // A deck: what stands on it stands by its edge, like a quay's.
    s.surfaces.stands.emplace_back(left, pl.walk - 8, right - left, 22);
    return posts;
}

// The near shore: pebbles washed grey at the water's edge, and the bank the
// pier starts from rising to its planks at the land end.
void shoreAndBank(Scene& s, Rng& r, const PierPlan& pl, const Daylight& d)
{
    QPainter p(&s.base);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor sand = mix(QColor(176, 160, 130), d.haze, 0.12), grass = mix(QColor(100, 125, 70), d.haze, 0.1);
    QPainterPath bank;
    bank.moveTo(pl.x(-2), pl.walk + 10);
    bank.lineTo(pl.x(40), pl.walk + 12);
    bank.cubicTo(pl.x(84 - 140 + pl.bankTo * 1.0), pl.walk + 20, pl.x(pl.bankTo - 44), pl.shore - 40, pl.x(pl.bankTo), pl.shore - 6);
    bank.cubicTo(pl.x(pl.bankTo + 70), pl.shore + 4, pl.x(300), pl.shore - 4, pl.x(kWidth + 4), pl.shore);
    bank.lineTo(pl.x(kWidth + 4), kHeight + 2);
    bank.lineTo(pl.x(-2), kHeight + 2);
    bank.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70)); // the wet edge, lighter where the water laps
    p.drawPath(bank.translated(0, -2));
    {
        QLinearGradient g(0, pl.walk, 0, kHeight);
        g.setColorAt(0, shade(sand, 0.95));
        g.setColorAt(1, shade(sand, 1.08));
        p.setBrush(g);
    }
    p.drawPath(bank);
    // Grass along the bank's top by the pier's foot, thinning down the slope.
    QPainterPath turf;
    turf.moveTo(pl.x(-2), pl.walk + 10);
    turf.lineTo(pl.x(40), pl.walk + 12);
    turf.cubicTo(pl.x(70), pl.walk + 16, pl.x(84), pl.walk + 26, pl.x(92), pl.walk + 36);
    turf.cubicTo(pl.x(70), pl.walk + 30, pl.x(40), pl.walk + 26, pl.x(-2), pl.walk + 30);
    turf.closeSubpath();
    p.setBrush(litGradient(turf.boundingRect(), grass, 0.3));
    p.drawPath(turf);
    // Pebbles, more and bigger nearer the eye, each with its shadow.
    p.save();
    p.setClipPath(bank);
    Rng stones(r.seed());
    for (int i = 0; i < 340; ++i) {
        const double y = stones.range(pl.walk + 20, kHeight + 4), near = std::clamp((y - pl.walk) / (kHeight - pl.walk), 0.45, 1.0);
        const double x = stones.range(-4, kWidth + 4), w = (1.5 + 3.5 * near) * stones.range(0.7, 1.3);
        const QColor c = shade(anyOf(stones, {QColor(160, 155, 148), QColor(140, 130, 120), QColor(185, 178, 165), QColor(120, 118, 115)}), stones.range(0.9, 1.1));
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(QPointF(x + 0.8, y + w * 0.35), w, w * 0.45);
        p.setBrush(litGradient(QRectF(x - w, y - w * 0.6, 2 * w, 1.2 * w), c, 0.45));
        p.drawEllipse(QPointF(x, y), w, w * 0.6);
    }
    p.restore();
    // A dinghy turned over on the bank for the winter's tarring, on two logs.
    const QPointF keel(pl.x(58), pl.walk + 64);
    s.surfaces.pieces.push_back(QRectF(keel.x() - 30, keel.y() - 16, 60, 20));
    softShadow(p, QRectF(keel.x() - 30, keel.y() - 3, 60, 7), 90);
    p.setBrush(QColor(110, 80, 55));
    for (const double dx : {-16.0, 16.0})
        p.drawEllipse(QPointF(keel.x() + dx, keel.y() - 1), 3.5, 3);
    QPainterPath hull;
    hull.moveTo(keel.x() - 28, keel.y() - 2);
    hull.quadTo(keel.x() - 26, keel.y() - 14, keel.x() - 6, keel.y() - 15);
    hull.lineTo(keel.x() + 18, keel.y() - 14);
    hull.quadTo(keel.x() + 28, keel.y() - 10, keel.x() + 28, keel.y() - 2);
    hull.closeSubpath();
    body(p, hull, QColor(60, 62, 66), 0.45);
    p.setPen(QPen(QColor(230, 225, 210), 1.4)); // its gunwale on the ground, painted white
    p.drawLine(QPointF(keel.x() - 28, keel.y() - 2.5), QPointF(keel.x() + 28, keel.y() - 2.5));
    p.setPen(QPen(QColor(40, 40, 44), 0.7));
    p.drawLine(QPointF(keel.x() - 22, keel.y() - 8), QPointF(keel.x() + 24, keel.y() - 7));
}

// The bait hut at the land end: a plank shed with its tin roof, a door, a
// hatch with its counter and a board with a fish painted on it (`k` 1:
// 52 px wide), standing with its foot centred on `foot`.
void baitHut(Scene& s, QPointF foot, double k, const QColor& paint)
{
    const double w = 52 * k, h = 40 * k;
    s.surfaces.pieces.push_back(QRectF(foot.x() - w / 2 - 4, foot.y() - h - 18 * k, w + 8, h + 18 * k));
    QPainter p(&s.base);
    p.setRenderHint(QPainter::Antialiasing);
    softShadow(p, QRectF(foot.x() - w / 2 - 2, foot.y() - 3, w + 8, 6));
    const QRectF wall(foot.x() - w / 2, foot.y() - h, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(litGradient(wall, paint, 0.3));
    p.drawRect(wall);
    p.setPen(QPen(shade(paint, 0.7), 0.7));
    for (double x = wall.left() + 5 * k; x < wall.right(); x += 5 * k)
        p.drawLine(QPointF(x, wall.top() + 1), QPointF(x, wall.bottom()));
    QPainterPath roof; // corrugated tin, overhanging
    roof.moveTo(wall.left() - 5 * k, wall.top() + 2);
    roof.lineTo(wall.center().x(), wall.top() - 16 * k);
    roof.lineTo(wall.right() + 5 * k, wall.top() + 2);
    roof.closeSubpath();
    p.setPen(QPen(QColor(90, 95, 100), 0.8));
    p.setBrush(litGradient(roof.boundingRect(), QColor(150, 160, 165), 0.4));
    p.drawPath(roof);
    p.setPen(Qt::NoPen);
    const QRectF door(wall.left() + 6 * k, wall.top() + 12 * k, 12 * k, h - 12 * k);
    p.setBrush(litGradient(door, shade(paint, 0.6), 0.3));
    p.drawRect(door);
    p.setBrush(QColor(200, 170, 80));
    p.drawEllipse(QPointF(door.right() - 2.5 * k, door.center().y()), 1.1, 1.1);
    const QRectF hatch(wall.left() + 24 * k, wall.top() + 10 * k, 22 * k, 14 * k);
    p.setBrush(QColor(45, 40, 38));
    p.drawRect(hatch);
    p.setBrush(QColor(120, 160, 150, 200)); // the bait tanks glinting inside
    p.drawRect(QRectF(hatch.left() + 3, hatch.bottom() - 5 * k, hatch.width() - 6, 3 * k));
    p.setBrush(litGradient(QRectF(hatch.left() - 2, hatch.top() - 4 * k, hatch.width() + 4, 4 * k), QColor(200, 70, 50), 0.3));
    p.drawRect(QRectF(hatch.left() - 2, hatch.top() - 4 * k, hatch.width() + 4, 4 * k)); // its awning
    p.setBrush(shade(paint, 0.8));
    p.drawRect(QRectF(hatch.left() - 2, hatch.bottom(), hatch.width() + 4, 2.5 * k)); // the counter
    // The board on the gable: a fish, painted, no words needed.
    const QPointF sign(wall.center().x(), wall.top() - 5 * k);
    p.setBrush(QColor(240, 232, 210));
    p.drawRoundedRect(QRectF(sign.x() - 9 * k, sign.y() - 4 * k, 18 * k, 8 * k), 1.5, 1.5);
    QPainterPath fish;
    fish.moveTo(sign.x() - 6 * k, sign.y());
    fish.quadTo(sign.x(), sign.y() - 4 * k, sign.x() + 4 * k, sign.y());
    fish.quadTo(sign.x(), sign.y() + 4 * k, sign.x() - 6 * k, sign.y());
    fish.moveTo(sign.x() + 3.5 * k, sign.y());
    fish.lineTo(sign.x() + 7 * k, sign.y() - 2.5 * k);
    fish.lineTo(sign.x() + 7 * k, sign.y() + 2.5 * k);
    fish.closeSubpath();
    p.setBrush(QColor(50, 90, 140));
    p.drawPath(fish);
}

// An angler sitting on the pier's edge facing us, his boots dangling over
// the beam, the rod held out to one side (`k` 1: about 40 px from seat to
// hat). His line drops from the rod's tip to a float on the water at
// `floatY`. Hats: 0 a cap, 1 a bucket hat, 2 a straw hat.
void edgeAngler(Scene& s, QPointF seat, double k, double side, const QColor& jacket, int hat, double floatY)
{
    s.surfaces.pieces.push_back(QRectF(seat.x() - 11 * k, seat.y() - 44 * k, 22 * k, 66 * k));
    QPainter p(&s.base);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(seat);
    p.scale(k, k);
    p.setPen(Qt::NoPen);
    const QColor trousers(55, 62, 80), boots(45, 38, 32), skin(222, 180, 145);
    // Boots over the beam, one swinging a little further out.
    p.setPen(QPen(trousers, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-4.5, 1), QPointF(-5.5, 14));
    p.drawLine(QPointF(4.5, 1), QPointF(6.5, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(boots);
    p.drawRoundedRect(QRectF(-9, 13, 7, 6), 2, 2);
    p.drawRoundedRect(QRectF(4, 12, 7, 6), 2, 2);
    p.setBrush(trousers); // his lap on the planks
    p.drawRoundedRect(QRectF(-8.5, -4, 17, 6), 2.5, 2.5);
    QPainterPath coat;
    coat.moveTo(-8, -2);
    coat.lineTo(8, -2);
    coat.quadTo(10, -16, 9, -24);
    coat.quadTo(0, -28, -9, -24);
    coat.quadTo(-10, -16, -8, -2);
    p.setPen(QPen(shade(jacket, 0.55), 0.8));
    p.setBrush(litGradient(coat.boundingRect(), jacket, 0.3));
    p.drawPath(coat);
    p.setPen(QPen(shade(jacket, 0.6), 0.7)); // its zip
    p.drawLine(QPointF(0, -24), QPointF(0, -3));
    // Both arms forward to the rod's handle in his lap.
    p.setPen(QPen(shade(jacket, 0.8), 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-7, -21), QPointF(side * 2 - 2, -9));
    p.drawLine(QPointF(7, -21), QPointF(side * 2 + 3, -10));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(QPointF(side * 2, -9.5), 2.2, 2);
    p.drawEllipse(QRectF(-4.8, -36, 9.6, 10.5)); // his face
    p.setBrush(QColor(60, 45, 35));
    p.drawEllipse(QPointF(-1.8, -31.5), 0.7, 0.8);
    p.drawEllipse(QPointF(1.8, -31.5), 0.7, 0.8);
    if (hat == 0) { // a cap, its peak towards us
        p.setBrush(QColor(70, 90, 60));
        p.drawChord(QRectF(-5.5, -39.5, 11, 9), 0, 180 * 16);
        p.setBrush(shade(QColor(70, 90, 60), 0.75));
        p.drawEllipse(QRectF(-5, -36.5, 10, 2.6));
    } else if (hat == 1) { // a bucket hat
        p.setBrush(QColor(225, 215, 180));
        p.drawRoundedRect(QRectF(-4.8, -41, 9.6, 7), 2.5, 2.5);
        p.drawEllipse(QRectF(-7.5, -36, 15, 3.2));
    } else { // a wide straw hat with its band
        p.setBrush(QColor(228, 200, 120));
        p.drawEllipse(QRectF(-10, -36.5, 20, 4));
        p.drawRoundedRect(QRectF(-4.5, -41.5, 9, 6.5), 2.5, 2.5);
        p.setBrush(QColor(170, 50, 40));
        p.drawRect(QRectF(-4.5, -37.5, 9, 1.6));
    }
    p.resetTransform();
    // The rod out over the water, bending at its tip, the line and the float.
    const QPointF hands = seat + QPointF(side * 2 * k, -9.5 * k), tip = seat + QPointF(side * 62 * k, -50 * k);
    QPainterPath rod;
    rod.moveTo(hands + QPointF(-side * 5 * k, 4 * k));
    rod.quadTo(seat + QPointF(side * 40 * k, -40 * k), tip);
    p.setPen(QPen(QColor(55, 42, 32), 1.6 * k, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rod);
    const QPointF bob(tip.x() + side * 4, floatY);
    p.setPen(QPen(QColor(240, 240, 230, 170), 0.6));
    p.drawLine(tip, bob);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 60, 40));
    p.drawEllipse(bob + QPointF(0, -1.2), 1.8, 2.2);
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(bob + QPointF(0, 0.6), 1.8, 1.1);
    p.setPen(QPen(QColor(255, 255, 255, 140), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(bob + QPointF(0, 2), 6, 1.6); // its ripple
}

// The rowing boat moored under the pier: a clinker hull seen from its side,
// the oars shipped along the thwarts, its painter rope up to a pile.
void rowingBoat(Scene& s, QPointF c, double len, const QColor& hull, QPointF tiedTo, bool afloat)
{
    const double h = len * 0.2;
    s.surfaces.pieces.push_back(QRectF(c.x() - len / 2, c.y() - h * 0.3, len, h * 1.1));
    QPainter p(&s.base);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (afloat) {
        p.setBrush(withAlpha(shade(hull, 0.5), 80)); // its reflection
        p.drawEllipse(QRectF(c.x() - len * 0.45, c.y() + h * 0.55, len * 0.9, h * 0.5));
    } else { // drawn up on the shingle, its shadow under it
        softShadow(p, QRectF(c.x() - len * 0.45, c.y() + h * 0.45, len * 0.9, h * 0.5), 110);
    }
    QPainterPath shell;
    shell.moveTo(c.x() - len / 2, c.y() - h * 0.55);
    shell.lineTo(c.x() + len / 2, c.y() - h * 0.45);
    shell.quadTo(c.x() + len * 0.42, c.y() + h * 0.6, c.x() + len * 0.2, c.y() + h * 0.7);
    shell.lineTo(c.x() - len * 0.3, c.y() + h * 0.7);
    shell.quadTo(c.x() - len * 0.47, c.y() + h * 0.3, c.x() - len / 2, c.y() - h * 0.55);
    body(p, shell, hull, 0.4);
    p.setPen(QPen(shade(hull, 0.65), 0.7)); // the clinker strakes
    for (const double t : {0.05, 0.3})
        p.drawLine(QPointF(c.x() - len * 0.45, c.y() + h * t - h * 0.2), QPointF(c.x() + len * 0.45, c.y() + h * t - h * 0.12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 235, 220)); // the gunwale
    p.drawRect(QRectF(c.x() - len / 2, c.y() - h * 0.62, len, 2));
    p.setPen(QPen(QColor(150, 110, 70), 2, Qt::SolidLine, Qt::RoundCap)); // the oars over the thwarts
    p.drawLine(QPointF(c.x() - len * 0.38, c.y() - h * 0.85), QPointF(c.x() + len * 0.3, c.y() - h * 0.7));
    p.setBrush(QColor(150, 110, 70));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(c.x() + len * 0.33, c.y() - h * 0.7), 4, 1.8);
    p.setPen(QPen(QColor(200, 185, 150), 1)); // the painter up to the pile
    QPainterPath rope;
    const QPointF bow(c.x() + (tiedTo.x() > c.x() ? len / 2 : -len / 2), c.y() - h * 0.5);
    rope.moveTo(bow);
    rope.quadTo((bow + tiedTo) / 2 + QPointF(0, 8), tiedTo);
    p.setBrush(Qt::NoBrush);
    p.drawPath(rope);
    if (!afloat) { // the stake it is tied to, driven into the shingle
        p.setPen(Qt::NoPen);
        p.setBrush(litGradient(QRectF(tiedTo.x() - 2, tiedTo.y() - 2, 4, 14), QColor(110, 85, 60), 0.4));
        p.drawRect(QRectF(tiedTo.x() - 2, tiedTo.y() - 2, 4, 14));
    }
}
} // namespace

void buildPier(Scene& s, Rng& r, int v)
{
    v %= 3;
    const Daylight d = daylight(2 - v, r); // afternoon, noon, morning
    s.finish.tint = d.tint;
    PierPlan pl;
    // Each composition its own place on the water: how high we stand (the
    // horizon), how far out the pier runs, which way it runs out.
    pl.horizon = (v == 0 ? 132 : v == 1 ? 148 : 166) + r.range(-5, 5);
    pl.walk = pl.horizon + (v == 0 ? 134 : v == 1 ? 128 : 122) + r.range(0, 8);
    pl.water = pl.walk + 56;
    pl.head = v == 1 ? 318 : v == 2 ? 284 : 296;
    // The morning's low tide: a broad beach of shingle between the pier and us.
    const bool beach = v == 2;
    pl.shore = beach ? pl.walk + 92 : 436;
    pl.bankTo = beach ? 104 : 140;
    pl.land = v == 0 ? -1 : 1;
    skyAndGround(s, r, d, pl.horizon, QColor(40, 90, 110), QColor(60, 110, 130));
    water(s, r, d, pl.horizon, pl.shore, QColor(35, 85, 105));
    {
        // The far shore a low wooded line, no town: the pier is out of the way.
        QPainter p(&s.base);
        p.setRenderHint(QPainter::Antialiasing);
        Rng wood(r.seed());
        p.setPen(Qt::NoPen);
        p.setBrush(mix(d.haze, QColor(50, 80, 60), 0.45));
        QPainterPath line;
        line.moveTo(0, pl.horizon + 1);
        for (double x = 0; x <= kWidth + 8; x += 8)
            line.lineTo(x, pl.horizon - 3 - wood.range(0, 5) - (std::fmod(x, 56) < 20 ? 3 : 0));
        line.lineTo(kWidth + 8, pl.horizon + 1);
        line.closeSubpath();
        p.drawPath(line);
    }
    // Out on the water, far to near: sails on the horizon, a buoy, swans.
    group(s, r, Boat, 2, {40, 314, pl.horizon + 16, pl.horizon + 34}, 0.38, 0.46, {QColor(250, 250, 245), QColor(60, 90, 160)}, QColor(245, 240, 230), QColor(40, 90, 160));
    gear(s, Buoy, pl.x(236) + r.range(-10, 10), pl.horizon + 58, 0.85, QColor(240, 90, 30));
    gear(s, Swan, pl.x(96) + r.range(-10, 10), std::min(pl.horizon + 76, pl.walk - 56), 0.8, QColor(250, 250, 248), QColor(), pl.land < 0);
    // Her cygnet behind her, still in its grey down.
    gear(s, Swan, pl.x(122) + r.range(-6, 6), std::min(pl.horizon + 84, pl.walk - 50), 0.56, QColor(150, 146, 140), QColor(), pl.land < 0).deny |= Recolour;
    gear(s, Duck, pl.x(84), pl.walk - 46, 0.8, QColor(120, 90, 60), QColor(), pl.land > 0);
    const std::size_t gulls = s.objs.size(); // gulls on the wing over the water
    group(s, r, Bird, 3, {30, 324, 25, pl.horizon - 30}, 0.9, 1.1, {QColor(245, 245, 245)}, QColor(250, 250, 250));
    for (std::size_t i = gulls; i < s.objs.size(); ++i)
        s.objs[i].shape = 1;
    shoreAndBank(s, r, pl, d);
    const std::vector<double> posts = pierWalk(s, pl);
    const double foot = pl.walk + 5;
    // The land end: the bait hut, its crates, a bench to wait on.
    const bool far = v == 1;
    const QColor hutPaint = anyOf(r, {QColor(70, 120, 140), QColor(150, 60, 50), QColor(90, 120, 80)});
    baitHut(s, QPointF(pl.x(28), pl.walk + 2), 0.95, beach ? QColor(228, 222, 205) : hutPaint); // by the beach, whitewashed
    gear(s, Crate, pl.x(beach ? 57 : 62), foot + 2, 0.85, QColor(190, 150, 95), QColor(40, 90, 160));
    gear(s, Lamp, pl.x(pl.head - 12), foot, 0.72, QColor(40, 45, 50)).variant = 0;
    // The anglers along the edge, each with his gear beside him.
    const double a1 = far ? 160 : beach ? 142 : 150, a2 = far ? 262 : beach ? 230 : 240;
    gear(s, Bucket, pl.x(a1 - 22), foot, 0.55, QColor(60, 120, 180), QColor(90, 95, 100));
    gear(s, Basket, pl.x(a1 + 22), foot, 0.75, QColor(190, 150, 90), QColor(160, 120, 60));
    gear(s, Bench, pl.x(beach ? 92 : 98), foot, 1.05, QColor(120, 85, 55));
    Obj& dog = gear(s, Dog, pl.x(a2 - 24), foot, 0.8, anyOf(r, {QColor(190, 140, 80), QColor(60, 55, 50), QColor(235, 230, 220)}), QColor(), pl.land < 0);
    dog.deny |= Move;
    gear(s, Lantern, pl.x(a2 + 22), foot, 0.7, QColor(60, 55, 50));
    gear(s, Lifebuoy, pl.x(a1 + 44), foot, 0.8, QColor(220, 50, 40));
    const double floatY = pl.water + 18;
    edgeAngler(s, QPointF(pl.x(a1), pl.walk + 2), 1.05, pl.land, anyOf(r, {QColor(70, 100, 60), QColor(200, 160, 50)}), v == 2 ? 2 : 0, floatY);
    edgeAngler(s, QPointF(pl.x(a2), pl.walk + 2), 1.0, pl.land, anyOf(r, {QColor(60, 80, 130), QColor(170, 60, 50)}), 1, floatY + 10);
    // Gulls on two of the rail posts, facing the wind.
    int perched = 0;
    for (std::size_t i = 1; i < posts.size() && perched < 2; i += 2)
        if (std::abs(posts[i] - pl.x(a1)) > 24 && std::abs(posts[i] - pl.x(a2)) > 24 && std::abs(posts[i] - pl.x(pl.head - 12)) > 14) {
            // A white one and a grey-backed one, turned to each other.
            gear(s, Gull, posts[i] + 1, pl.walk - 25, perched ? 0.9 : 0.8, perched ? QColor(212, 218, 226) : QColor(250, 250, 250), QColor(),
                 (perched == 0) == (pl.land < 0));
            ++perched;
        }
    // In front: the rowing boat on its rope, a cormorant on the mooring pile.
    const double pileX = pl.x(far ? 250 : 214);
    {
        QPainter p(&s.base);
        p.setRenderHint(QPainter::Antialiasing);
        pile(p, pileX, pl.water - 14, pl.water + 30, 9, 30);
        s.surfaces.stands.emplace_back(pileX - 5, pl.water - 16, 10, 3);
    }
    gear(s, Cormorant, pileX, pl.water - 14, 0.85, QColor(40, 42, 45), QColor(), pl.land > 0);
    const QColor boatPaint = anyOf(r, {QColor(60, 110, 150), QColor(170, 70, 50), QColor(70, 120, 80)});
    if (beach) // drawn up on the beach, its rope to a stake
        rowingBoat(s, QPointF(pl.x(236), pl.shore + 44), 84, boatPaint, QPointF(pl.x(300), pl.shore + 40), false);
    else
        rowingBoat(s, QPointF(pl.x(far ? 190 : 150), pl.water + 52), 84, boatPaint, QPointF(pileX, pl.water + 4), true);
    // On the bank by the turned-over dinghy: its owner's net and bucket, a
    // gull come down for the bait. Each stands on the shingle, noted so.
    const auto onBank = [&](K kind, double x, double y, double scale, QColor c1, QColor c2) -> Obj& {
        s.surfaces.stands.push_back(pl.box(x - 8, y - 2, 16, 4));
        return gear(s, kind, pl.x(x), y, scale, c1, c2, pl.land < 0);
    };
    onBank(FishingNet, 36, pl.walk + 104, 0.9, QColor(190, 180, 150), QColor(235, 110, 40));
    onBank(Bucket, 76, pl.walk + 80, 0.58, QColor(150, 155, 160), QColor(90, 95, 100)).deny |= Move; // not off into the water
    onBank(Gull, 78, pl.walk + 128, 1.05, QColor(236, 238, 240), QColor());
    gear(s, Duck, pl.x(far ? 280 : 250), pl.shore - 30, 0.95, QColor(120, 90, 60), QColor(60, 120, 80), pl.land < 0);
    // The shore: reeds at the water's edge, stones, what the tide left,
    // nearer the eye than the pier and so drawn larger.
    for (int i = 0; i < 3; ++i)
        gear(s, Reed, pl.x((far ? 200 : 180) + i * 31) + r.range(-4, 4), pl.shore + 6 + (i % 2) * 5, 0.75 + 0.05 * i, QColor(90, 120, 60));
    gear(s, Heron, pl.x(far ? 322 : 290), pl.shore - 2, 1.0, QColor(170, 175, 185), QColor(), pl.land > 0);
    gear(s, Rock, pl.x(far ? 150 : 110), kHeight - 22, 1.15, QColor(140, 135, 128));
    gear(s, Crab, pl.x(far ? 186 : 260), kHeight - 14, 0.95, QColor(200, 80, 50), QColor(), pl.land > 0);
    gear(s, Anchor, pl.x(far ? 40 : 320), kHeight - 18, 1.1, QColor(110, 80, 60)).rot = -8;
    gear(s, Shell, pl.x(far ? 100 : 210), kHeight - 8, 1.2, QColor(240, 220, 200));
}

} // namespace levelgen
