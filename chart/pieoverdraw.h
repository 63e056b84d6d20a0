#pragma once

#include <QList>

namespace pieoverdraw {

// Where each slice of a pie starts: the running sum of the values before it,
// made whole after every addition. One element more than values, the last
// being the pie's total.
QList<int> sliceStarts(const QList<double> &values);

// Which slices of a pie show at all, slice i being values[i] at starts[i],
// on a circle of `turn` value units.
//
// A pie of values that cancel out winds its slices round the circle over and
// over, each drawn over the ones before: 100,000 values in a small net total
// fill the disc hundreds of times, which costs Qt seconds. Once the slices
// would fill the disc more than a few times over, the slices that later ones
// cover completely are left out; a pie short of that, every ordinary one
// among them, shows every slice. A slice that is left out changes at most the
// antialiased rim pixels the later slices share with it.
QList<bool> shownSlices(const QList<double> &values, const QList<int> &starts, double turn);
// The same, for slices at the starts sliceStarts gives them.
QList<bool> shownSlices(const QList<double> &values, double turn);

} // namespace pieoverdraw
