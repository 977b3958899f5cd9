#!/usr/bin/env bash
# The bash completion of vellumark2-cli, as bash-completion loads it: the commands, a command's
# options, an option's choices, all read from the tool's help. Skipped without bash-completion.
#   completion_check.sh COMPLETION-FILE VELLUMARK2-CLI
set -euo pipefail
completion=$1
cli=$2
loader=/usr/share/bash-completion/bash_completion
if [ ! -r "$loader" ]; then
  echo "skipped: bash-completion is missing (scripts/deps.sh installs it)"
  exit 0
fi
# bash_completion reads unset variables and failing commands by design.
set +eu
source "$loader"
source "$completion"
failed=0
# complete WORDS...: the candidates for the last word, sorted, on one line.
complete_words() {
  COMP_WORDS=("$cli" "$@")
  COMP_CWORD=$#
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _vellumark2_cli
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'
}
expect() {
  local wanted=$1
  shift
  local got
  got=$(complete_words "$@")
  if [ "$got" != "$wanted" ]; then
    echo "completing '$*': got '$got', wanted '$wanted'"
    failed=1
  fi
}
expect "analyse" an
expect "help" h
expect "battle" help b
expect "--save --seed" battle a.png -- b.png --s
expect "0 1 2" analyse --herbs ""
expect "off on" battle --booty o
expect "--help --version" --
exit $failed
