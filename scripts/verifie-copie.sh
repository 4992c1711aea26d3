#!/usr/bin/env bash
# Checks the vector copy end to end on a virtual screen: the program copies the time graph of the
# square-wave preset to the real X clipboard; the SVG and the PDF are rendered with Debian's
# renderers; LibreOffice Writer pastes it and reports the pasted picture's size and type.
# Needs: xvfb, xdotool, xclip, librsvg2-bin, poppler-utils, libreoffice-writer, python3-uno.
set -euo pipefail
cd "$(dirname "$0")/.."
sortie=${1:-/tmp/copie-harmonie}
mkdir -p "$sortie"
export SORTIE="$sortie"
export HF_PLAN="$sortie/plan.txt"
xvfb-run -a -s "-screen 0 1366x900x24" bash -c '
  set -euo pipefail
  # The centre of a named part of a window (its title matching $1), as the program wrote it.
  centre() {
    awk -F"\t" -v f="$1" -v n="$2" "\$1 ~ f && \$2 == n { print \$3 + int(\$5 / 2), \$4 + int(\$6 / 2); exit }" "$HF_PLAN"
  }
  build/harmonie & pid=$!
  synth=$(xdotool search --sync --name "Synthese de signaux")
  graphe=$(xdotool search --sync --name "Graphes temporels"); sleep 1
  xdotool mousemove --window "$synth" $(centre "^Synthese" formecarre) click 1; sleep 0.3   # preset "Carré"
  xdotool mousemove --window "$graphe" $(centre "^Graphes" copier) click 1; sleep 0.5      # "Copier"
  echo "clipboard targets:"; xclip -selection clipboard -t TARGETS -o
  xclip -selection clipboard -t image/svg+xml -o > "$SORTIE/copie.svg"
  xclip -selection clipboard -t application/pdf -o > "$SORTIE/copie.pdf"
  xclip -selection clipboard -t image/png -o > "$SORTIE/copie.png"
  rsvg-convert -b white "$SORTIE/copie.svg" -o "$SORTIE/copie-svg.png"
  pdftoppm -png -r 96 -singlefile "$SORTIE/copie.pdf" "$SORTIE/copie-pdf"
  pdfinfo "$SORTIE/copie.pdf" | grep "Page size"
  SAL_USE_VCLPLUGIN=gen soffice --norestore --nologo --nodefault \
    "--accept=socket,host=localhost,port=2002;urp;" >/dev/null 2>&1 & so=$!
  PYTHONPATH=/usr/lib/python3/dist-packages /usr/bin/python3 scripts/outils/colle-writer.py
  kill $so $pid
' 2>&1 | grep -v -E "XDG_RUNTIME|javaldx"
echo "renderings in $sortie"
