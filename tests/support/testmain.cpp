// Runs the chart tests inside a QApplication, in the test session that every
// test process shares.

#include "testsession.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return testsession::runAllTests<QApplication>(argc, argv);
}
