# The distribution's usual hardening for every target of the game: a strong
# stack protector, PIE, full RELRO and immediate binding everywhere, and
# _FORTIFY_SOURCE=2 where the code is optimised (it needs optimisation and
# warns without it). Optimised builds also record their compiler switches in
# the binary, so a check of the finished program can see the fortification.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(KURSSIRALLI_OPTIMISED_CONFIGS "Release,RelWithDebInfo,MinSizeRel")

add_compile_options(
    -fstack-protector-strong
    -Wformat -Werror=format-security
    "$<$<CONFIG:${KURSSIRALLI_OPTIMISED_CONFIGS}>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-frecord-gcc-switches>")
add_link_options(-Wl,-z,relro -Wl,-z,now)
