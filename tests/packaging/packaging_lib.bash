# Helpers shared by the packaging tests (sourced; not a test itself): what a
# program's own --help says, read the way a packager's tools would.

# Every option name in the option lines of "PROGRAM --help" (lines that start
# with blanks and a dash), one a line: "-o, --output FILE   ..." gives -o and
# --output.
help_options() {
  "$1" --help | sed -nE 's/^ +(-[^ ].*)$/\1/p' | sed -E 's/  .*//' |
    grep -oE '(^|[ ,])--?[[:alnum:]][[:alnum:]-]*' | tr -d ' ,'
}

# The statuses of the "Exit status:" paragraph of "PROGRAM --help", one a
# line: "Exit status: 0 chart drawn; 2 ..." gives 0 and 2.
help_exit_statuses() {
  "$1" --help | sed -n '/^Exit status:/,/^$/p' | tr '\n' ' ' | sed 's/^Exit status://' | tr ';' '\n' |
    sed -nE 's/^ *([0-9]+) .*/\1/p'
}
