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
xvfb-run -a -s "-screen 0 1366x900x24" bash -c '
  build/harmonie & pid=$!
  xdotool search --sync --name "Graphes temporels" >/dev/null; sleep 1
  xdotool mousemove 139 316 click 1; sleep 0.3   # preset "Carré"
  xdotool mousemove 600 30 click 1; sleep 0.5    # "Copier" of the time-graph window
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
