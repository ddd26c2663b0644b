/*
 * Checks that a PlaceFollower records into the process-wide main window presence only the places
 * reported for its window that answer none of the program's own pending moves. Each sequence feeds
 * programMoved and reportedAt calls in order, then compares the presence's place; a report
 * matching a pending program move, even one arriving late, records nothing, while any other report
 * is recorded.
 */
#include "widgets/PlaceFollower.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "widgets/MainWindowPresence.h"

namespace {

// What the window's move events said, in their order, and the main window's place after them.
struct Sequence {
    const char* what;
    std::vector<std::pair<char, QPoint>> moves;  // 'p' the program moved it, 'r' reported there
    // The presence's place expected afterwards; mainPlace means nothing was recorded.
    QPoint place;
};

TEST(PlaceFollower, FollowsWhatTheProgramDidNotDo) {
    const QPoint mainPlace(50, 60);
    const Sequence sequences[] = {
        {"the program's move, reported", {{'p', {200, 150}}, {'r', {200, 150}}}, mainPlace},
        {"moved by the window manager", {{'p', {200, 150}}, {'r', {900, 300}}, {'r', {950, 320}}}, {950, 320}},
        {"two moves of the program's, the first reported late",
         {{'p', {600, 200}}, {'p', {700, 300}}, {'r', {600, 200}}, {'r', {700, 300}}},
         mainPlace},
        {"moved by the window manager, then twice by the program with a late report",
         {{'r', {900, 300}}, {'p', {600, 200}}, {'p', {700, 300}}, {'r', {600, 200}}, {'r', {700, 300}}},
         {900, 300}},
        {"pushed back by the window manager as it maps the window", {{'p', {-300, 100}}, {'r', {0, 100}}}, {0, 100}},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.what);
        QWidget window;
        // The presence outlives each window, so the place is set again here; otherwise one
        // sequence's recording would carry into the next.
        mainWindowPresence().recordPlace(mainPlace);
        PlaceFollower follower(&window);
        for (const auto& [kind, place] : s.moves) {
            if (kind == 'p') {
                follower.programMoved(place);
            } else {
                follower.reportedAt(place);
            }
        }
        EXPECT_EQ(mainWindowPresence().place(), s.place);
    }
}

}  // namespace
