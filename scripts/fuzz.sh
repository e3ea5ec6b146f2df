#!/usr/bin/env bash
# Runs each fuzzer of the checked build for a fixed time (FUZZ_SECONDS, 15 by
# default; twice that for catalogo and datc, which load a whole table set per
# input) from corpora seeded afresh from the shipped data (bin/ of that
# build) and datasrc/, and prints each one's executions per second. A crash
# leaves its input in build-san/fuzz-crashes/ and fails the script; turn the
# input into a regression test in the normal suite.
# Usage: scripts/fuzz.sh [FUZZER...]   (default: all of them)
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$here/scripts/san-env.sh"
build="${TASMIRA_SAN_BUILD_DIR:-$here/build-san}"
bin="$build/fuzz-bin"
datos="${TASMIRA_FUZZ_DATOS:-$build/bin}"
segundos="${FUZZ_SECONDS:-15}"
semillas="$build/fuzz-seeds"
corpus="$build/fuzz-corpus"
fallos="$build/fuzz-crashes"
mkdir -p "$fallos"

# Seeds: "name\0content" for the fuzzers that pick a file of a set.
con_nombre() {  # DEST NAME FILE
  { printf '%s\0' "$2"; cat "$3"; } >"$1"
}
# The compiler's sources at each capacity and one row past it, where a table
# of the program would overflow. A row is ROW with its number put in twice.
filas() {  # NAME HEADER ROW N
  local i
  {
    printf '%s\0' "$1"
    [ -n "$2" ] && printf '%s\n' "$2"
    for ((i = 1; i <= $4; i++)); do printf "$3\n" "$i" "$i"; done
  } >"$semillas/datc/borde-$1-$4"
}
bordes() {
  local tab=$'\t' n
  while IFS='|' read -r nombre max cabecera fila; do
    for n in "$max" $((max + 1)); do filas "$nombre" "${cabecera//,/$tab}" "$fila" "$n"; done
  done <<'TABLAS'
grados.tsv|350|codigo,nombre,rama,itinerario1,familia|%d\tGrado %d\t2\t2\tG
universidades.tsv|255|codigo,comunidad,nombre,web|U%d\t1\tUniversidad %d\twww.u.es
actividades.tsv|30|codigo,nombre|X%03d\tActividad %d
frases_cortas.tsv|44|clave,actividad1,frase|S_%d\tSANI\tFrase %d
profesiones.tsv|250|codigo,actividad1,nombre|P%d\tSANI\tProfesion %d
otros.tsv|49|clave,nombre|X%d\tOtro %d
fp_medio.tsv|170|clave,nombre,familia,profesiones|GM-%d\tTitulo %d\t\t
pcpi.tsv|119|clave,tipo,familias,nombre|IP%d\tprograma\tG\tPrograma %d
lugares.tsv|1100|lista,codigo,centro,fuente|1\t6\tCentro %d-%d\tejemplo
cuestion.txt|1100||22Pregunta %d-%d
TABLAS
}
sembrar() {
  rm -rf "$semillas"
  mkdir -p "$semillas"/{lineas,registros,catalogo,ajustes,automatizacion,datc,dibujos}
  local f n
  for f in "$datos"/*; do
    [ -f "$f" ] || continue
    n="$(basename "$f")"
    case "$n" in  # the small pictures seed the picture reader
      chica.bmp|heli.bmp|rotulon.bmp|marco*|suelo|BitRetro.png|ImageListVinetas.png|muro.png)
        cp "$f" "$semillas/dibujos/$n" ;;
    esac
    case "$n" in
      *.bmp|*.png|*.jpg|*.pdf|*.svg|tasmira*|.*) continue ;;
      dat*|puntos3)  # the table's byte (registros_fuzz.cpp), then the file
        local t
        case "$n" in
          datgrados) t='\001' ;; datcarn) t='\002' ;; datgrub) t='\003' ;; datfps) t='\004' ;;
          datfpm) t='\005' ;; datlug*) t='\006' ;; puntos3) t='\007' ;; *) t='\000' ;;
        esac
        { printf "$t"; cat "$f"; } >"$semillas/registros/$n" ;;
      *) cp "$f" "$semillas/lineas/$n" ;;
    esac
    con_nombre "$semillas/catalogo/$n" "$n" "$f"
  done
  (cd "$here/datasrc" && find . -type f \( -name '*.tsv' -o -name '*.txt' \) | sed 's|^\./||') |
    while read -r n; do con_nombre "$semillas/datc/$(echo "$n" | tr / _)" "$n" "$here/datasrc/$n"; done
  bordes
  # Headers that lie: sides far beyond any screen over a few bytes of data.
  printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\xff\xff\0\0\xff\xff\x08\x06\0\0\0\0\0\0\0' >"$semillas/dibujos/png-mentira"
  printf 'BM\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\xff\xff\0\0\0\0\0\x80\x01\0\x18\0\0\0\0\0' >"$semillas/dibujos/bmp-mentira"
  printf 'idioma=2\ncentro=IES Rosal\xeda de Castro\nempleo=http://www.sepe.es\n' >"$semillas/ajustes/latin1"
  printf '# Ajustes\nidioma = 1 # valenciano\ncentro=IES Llu\xc3\xads Vives\nclave=propia\n' >"$semillas/ajustes/utf8"
  printf 'centro=uno\r\ncentro=dos\r\nidioma=9\r\n' >"$semillas/ajustes/repetidas"
  cat >"$semillas/automatizacion/guion" <<'GUION'
# every command once
click TFormPrueba.Lista row 2
expect TFormPrueba.Panel1.caption = "Salud"
hover TFormPrueba.Mapa 30 40
dblclick TFormPrueba.Rejilla cell 1 2
click TFormPrueba.Arbol node 0
wheel TFormPrueba.Texto -120
key Escape TFormPrueba
type TFormPrueba.Nombre "Ana"
choose TFormPrueba.Combo 1
answer yes
answer name "x"
click TFormPrueba.Salir
wait 120000
dump TFormPrueba
dump TFormPrueba.Rejilla
snapshot TFormPrueba foto.png
print-to informe.pdf
show TFormPrueba
close TFormPrueba
GUION
}

# Fuzzers and their longest input.
declare -A largo=([lineas]=4096 [registros]=65536 [catalogo]=65536 [ajustes]=4096
                  [automatizacion]=4096 [datc]=65536 [dibujos]=65536)
todos=(lineas registros catalogo ajustes automatizacion datc dibujos)
[ $# -gt 0 ] && todos=("$@")

sembrar
estado=0
resumen=()
for f in "${todos[@]}"; do
  exe="$bin/${f}_fuzz"
  if [ ! -x "$exe" ]; then
    echo "fuzz: $exe is not built" >&2
    estado=1
    continue
  fi
  mkdir -p "$corpus/$f"
  registro="$build/fuzz-$f.log"
  t="$segundos"
  case "$f" in catalogo|datc) t=$((segundos * 2)) ;; esac
  echo "fuzz: $f for ${t}s"
  # -rss_limit_mb: the catalogue holds the whole data set at once under ASan.
  # A fixed seed (FUZZ_SEED, 1 unless set) makes a CI run repeatable: a crash
  # it reports can be run again by hand; set another seed to explore further.
  "$exe" "$corpus/$f" "$semillas/$f" -max_total_time="$t" -max_len="${largo[$f]}" -seed="${FUZZ_SEED:-1}" \
    -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$fallos/$f-" \
    >"$registro" 2>&1
  rc=$?
  ejec="$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro")"
  porseg="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$registro")"
  if [ $rc -ne 0 ]; then
    estado=1
    tail -n 60 "$registro"
    resumen+=("$(printf '%-15s FAILED (exit %s), input in %s' "$f" "$rc" "$fallos/")")
  else
    resumen+=("$(printf '%-15s %10s runs %8s exec/s' "$f" "${ejec:-?}" "${porseg:-?}")")
  fi
done
echo "fuzz summary:"
printf '  %s\n' "${resumen[@]}"
exit $estado
