. /tmp/wloc/env.sh 2>/dev/null; use 1251 ru_RU.UTF-8; export LANG=$LC_ALL DISPLAY=:403 SDL_AUDIODRIVER=dummy
W='C:\users\Public\Documents\Аквариум'
wine cmd /c "$W\\brinelume\\brinelume.exe"
