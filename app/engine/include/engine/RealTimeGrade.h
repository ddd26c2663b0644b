#pragma once
// The grade the attention and fatigue statistics report after every counted sample, also their
// current grade, the argument of their text setters and their day grade.
//
// | value | attention | fatigue   |
// |-------|-----------|-----------|
// | 0     | no grade  | no level  |
// | 1     | Focus     | Good      |
// | 2     | Well      | Fair      |
// | 3     | -         | Poor      |
// | 4     | Slack     | Exhausted |

#include <QMetaType>

enum RealTimeGrade : int { NoGrade = 0, GradeOne = 1, GradeTwo = 2, GradeThree = 3, GradeFour = 4 };

Q_DECLARE_METATYPE(RealTimeGrade)
