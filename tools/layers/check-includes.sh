#!/usr/bin/env bash
# Every #include "…" in the program's folders names its own folder or one
# below it. Prints each include that runs upwards, as FILE:LINE, and fails.
# The order, from the ground up (docs/architecture.md):
layers=(platform world services presentation performance game shell tools)
# The asset generators stand on the ground only.
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done
rank[assets]=${rank[world]}
cd "${1:-$(dirname "$0")/../..}" || exit 2
status=0
while IFS=: read -r file line text; do
  from=${file%%/*}
  to=$(sed -E 's/^#include "([^"/]+)\/.*/\1/' <<<"$text")
  [ -n "${rank[$to]+x}" ] || continue           # a file beside it, or a tool's own folder
  if [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
    echo "$file:$line: $from/ includes $to/, a higher layer: ${text#\#include }"
    status=1
  fi
done < <(grep -rn --include='*.cpp' --include='*.h' '^#include "' "${layers[@]}" assets)
[ $status -eq 0 ] && echo "layers: every include runs downwards (${layers[*]}; assets on world)"
exit $status
