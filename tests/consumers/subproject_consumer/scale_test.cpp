// The host's own program, named like one of the chart's tests. Its project is
// C++17, and adding the chart leaves it so.
static_assert(__cplusplus == 201703L, "adding the chart changed the host's C++ standard");

int main()
{
    return 0;
}
