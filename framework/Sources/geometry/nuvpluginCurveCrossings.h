#pragma once
// Where two curves of paths cross, in double precision. A curve is a cubic; a straight piece is
// given as the line between its ends, whose parameter runs with its length. Small pieces are found
// by halving their boxes, and each found crossing is refined on both curves: exactly for two lines,
// by Newton's method otherwise. Two curves that lie on each other, as nearly as the coordinates
// tell, along a stretch between ends of theirs answer only the stretch's ends, none when it closes
// on itself; along a stretch that they leave side by side they touch, once. A crossing whose point
// lies as near a curve's end as the coordinates can tell is at that end (s or u exactly 0 or 1),
// however slowly the curve arrives there. Every threshold goes with the curves' sizes and
// coordinates, so the search answers alike at every scale. Every search ends, and its cost is
// bounded for every pair: a piece that no longer shrinks, or is already small, or lies along a
// stretch found, is not halved again, and a pair answers no more crossings than two distinct curves
// can have.
#include <vector>

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"

namespace nuv {
namespace plugin {

class CurveCrossings {
public:
    struct Point {
        double x, y;
    };
    // Four control points; a line has its handles at its ends' thirds.
    struct Curve {
        Point p[4];
        bool line;
    };
    // s on the first curve, u on the second, and the point (on the first curve).
    struct Crossing {
        double s, u;
        Point at;
    };

    static Curve cubic(ArtboardPoint const& p0, ArtboardPoint const& p1, ArtboardPoint const& p2,
                       ArtboardPoint const& p3);
    static Curve line(ArtboardPoint const& a, ArtboardPoint const& b);
    // Whether every control point is finite: a curve that is not takes part in no search.
    static bool finite(Curve const& c);
    static Point at(Curve const& c, double t);
    // The smallest box holding the control points, a line's grown by as far as it crosses beyond
    // its ends: left, top, right, bottom.
    static void box(Curve const& c, double out[4]);
    // The parameter of a straight segment's cubic (handles on its ends) at a fraction of its length.
    static double lineToCubic(double fraction);

    // How near two points of a and b must be to be one: the coordinates' single precision.
    static double precision(Curve const& a, Curve const& b);

    // The crossings of a with b into out, in the order found. Two lines answer where they meet
    // within both or up to half a unit beyond an end (s and u held to the segments), or the ends of
    // the stretch they share.
    static void find(Curve const& a, Curve const& b, std::vector<Crossing>& out);
    // Where a single cubic crosses itself (its loop), s < u, into out: none or one.
    static void loop(Curve const& c, std::vector<Crossing>& out);

private:
    struct Piece {
        Point p[4];
        double t0, t1;
    };
    struct Box;
    // A point of a (s) with the nearest point of b (u).
    struct End {
        double s, u;
    };
    // Of a found crossing, once it is known to be a contact along a stretch: where a (s0 to s1) and
    // b (u0 to u1) lie on each other about it.
    struct Span {
        double s0 = 0, s1 = 0, u0 = 0, u1 = 0;
        bool known = false;
    };
    CurveCrossings(Curve const& a, Curve const& b, std::vector<Crossing>& found);
    void _search(Piece const& a, Piece const& b);
    // Searches the halves of a and b (boxes ba, bb); false when neither could be halved.
    bool _split(Piece const& a, Piece const& b, Box const& ba, Box const& bb);
    // -1 when a and b hold a crossing found and meet nowhere else, 1 when they hold one and may
    // meet again, 0 when they hold none.
    int _held(Piece const& a, Piece const& b) const;
    // Halves p into out when that shrinks its box (whose larger side is side); answers how many
    // pieces out holds.
    int _halves(Piece const& p, double side, Piece* out) const;
    // Whether a stretch bounded by ends of the curves is shared; the search answers its ends if so.
    bool _overlap();
    // Whether a lies on b from lo to hi and leaves lo's point; if so its ends (none when it closes
    // on itself) are the answer and the search ends.
    bool _shared(End lo, End hi);
    // The end of the stretch where a lies on b, from s the way of way's sign.
    End _walk(double s, double way) const;
    // The found crossing i is a contact along a stretch: a stretch the curves share, or a touching
    // answered once.
    void _contact(size_t i);
    bool _refine(double& s, double& u) const;
    // s and u moved onto the ends that their points lie on.
    void _snap(double& s, double& u) const;
    // The directions between which every tangent of a piece lies, counter-clockwise from lo to hi;
    // false when they span a half turn.
    static bool _cone(Point const* p, Point& lo, Point& hi);
    // Whether a and b, which hold c, can meet nowhere else.
    static bool _atMostOnce(Piece const& a, Piece const& b, Crossing const& c);
    void _add(double s, double u);
    double _nearest(Curve const& c, Point const& q, double& t) const;
    // How far a's point at s lies from b, and its nearest point there (u).
    double _off(double s, double& u) const;
    // Whether a's points between lo and hi lie on b, and b's on a.
    bool _along(End lo, End hi) const;

    Curve _a, _b;
    double _eps;       // how near two points must be to be one, by the curves' coordinates
    double _small[2];  // of a and b: the box area below which a piece's chord stands for it
    std::vector<Crossing>& _found;
    std::vector<Span> _spans;  // of each found crossing
    bool _done = false;        // the answer is complete: a shared stretch, or more than crossings can be
};

}  // namespace plugin
}  // namespace nuv
