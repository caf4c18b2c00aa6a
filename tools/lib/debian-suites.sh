# Sourced by the tools that try the packages on each Debian release they
# are for: Debian 12, 13 and testing, the next release.
debian_suites="bookworm trixie testing"
