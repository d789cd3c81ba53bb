#!/bin/sh
# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/tidy, which skips the files clang-tidy has passed before as they are now: on a small
# project of its own, a file it passed is skipped, also from another clone; and analysed again
# after a change to it, to a header it includes, to a NOLINT comment or to the configuration.
#     tidy.sh SOURCE_DIR
set -u
tidy=$1/scripts/tidy
command -v clang-tidy >/dev/null || { echo "SKIP: no clang-tidy"; exit 77; }

fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cache=$scratch/cache

# a clang-tidy that writes down each file it analyses, beside the clang of its own version
real=$(realpath "$(command -v clang-tidy)")
mkdir "$scratch/bin"
ln -s "$(dirname "$real")/clang" "$scratch/bin/clang"
cat >"$scratch/bin/clang-tidy" <<EOF
#!/bin/sh
[ "\$1" = --version ] || echo "\$*" >>"$scratch/analysed"
exec "$real" "\$@"
EOF
chmod +x "$scratch/bin/clang-tidy"
PATH=$scratch/bin:$PATH

# project FOLDER: a project with one source file, which includes a header
project() {
    mkdir -p "$1/build"
    printf '%s\n' "Checks: '-*,modernize-use-nullptr'" "WarningsAsErrors: '*'" "HeaderFilterRegex: '.*'" \
        >"$1/.clang-tidy"
    printf '#include "a.h"\nint *f() { return nullptr; }\n' >"$1/a.cpp"
    printf 'typedef int T;\ninline T *g() { return nullptr; }\n' >"$1/a.h"
    printf '[{"directory": "%s", "command": "c++ -I%s -std=c++17 -o a.o -c %s", "file": "%s"}]\n' \
        "$1/build" "$1" "$1/a.cpp" "$1/a.cpp" >"$1/build/compile_commands.json"
}
# expect OUTCOME ANALYSED WHAT: runs scripts/tidy on the project, which must pass or fail, and
# have clang-tidy analyse the file or skip it
expect() {
    : >"$scratch/analysed"
    output=$(cd "$project" && "$tidy" "$cache" build a.cpp)
    status=$?
    case $1 in
    passes) [ $status -eq 0 ] || fail "$3: failed, saying: $output" ;;
    fails) if [ $status -eq 0 ] || [ -z "$output" ]; then fail "$3: passed, or failed saying nothing"; fi ;;
    esac
    times=$(wc -l <"$scratch/analysed")
    case $2 in
    analysed) [ "$times" -eq 1 ] || fail "$3: clang-tidy analysed the file $times times" ;;
    skipped) [ "$times" -eq 0 ] || fail "$3: clang-tidy analysed the file again" ;;
    esac
}

project=$scratch/clone
project "$project"
expect passes analysed "a clean file"
expect passes skipped "the clean file again"

printf 'int *h() { return 0; } // NOLINT\n' >>"$project/a.cpp"
expect passes analysed "a finding under NOLINT"
sed -i 's| // NOLINT||' "$project/a.cpp"
expect fails analysed "the NOLINT taken away"
expect fails analysed "the finding again"
sed -i '$d' "$project/a.cpp"
expect passes skipped "the file as it was when it passed"

printf 'inline int *k() { return 0; }\n' >>"$project/a.h"
expect fails analysed "a finding in the header"
sed -i '$d' "$project/a.h"

sed -i 's|modernize-use-nullptr|&,modernize-use-using|' "$project/.clang-tidy"
expect fails analysed "a check added that the header's typedef fails"
sed -i 's|,modernize-use-using||' "$project/.clang-tidy"

project=$scratch/other-clone
project "$project"
expect passes skipped "the same file in another folder"
echo "ok"
