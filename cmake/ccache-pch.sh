#!/bin/sh
# The compiler launcher when ccache and precompiled headers meet (see BuildCost.cmake): ccache
# may then use a precompiled header whose macros and timestamps it does not check itself.
CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_SLOPPINESS
exec ccache "$@"
