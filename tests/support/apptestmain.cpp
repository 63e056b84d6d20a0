// Runs the application tests inside the application's own App object, so
// that its event delivery is the one under test, in the test session that
// every test process shares.

#include "app.h"
#include "testsession.h"

int main(int argc, char **argv)
{
    return testsession::runAllTests<App>(argc, argv);
}
