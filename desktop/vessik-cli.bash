# bash completion for vessik-cli: its subcommands, each one's options, the values an option
# takes, and the port names that `vessik-cli ports` lists.

_vessik_cli() {
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion || return
    else
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    fi

    local subcommand='' i
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} != -* ]]; then
            subcommand=${words[i]}
            break
        fi
    done
    if [[ -z $subcommand ]]; then
        mapfile -t COMPREPLY < <(compgen -W 'ports sn list send run term -h --help --help-all
            -v --version' -- "$cur")
        return
    fi

    case $prev in
    --port)
        if [[ $cur == /* || $cur == .* ]]; then
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        else
            # The system's name of each port: the last parenthesised part of its entry.
            local names
            names=$("${words[0]}" ports 2>/dev/null | sed -n 's/.*(\([^()]*\))$/\1/p')
            mapfile -t COMPREPLY < <(compgen -W "$names" -- "$cur")
        fi
        return
        ;;
    --baud)
        mapfile -t COMPREPLY < <(compgen -W '9600 19200 38400 57600 115200' -- "$cur")
        return
        ;;
    --line-end)
        mapfile -t COMPREPLY < <(compgen -W 'cr crlf' -- "$cur")
        return
        ;;
    --paced)
        mapfile -t COMPREPLY < <(compgen -W 'tick device' -- "$cur")
        return
        ;;
    --encoding)
        mapfile -t COMPREPLY < <(compgen -W 'utf-8 cp932' -- "$cur")
        return
        ;;
    --tick)
        return
        ;;
    -o | --output)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
        ;;
    esac

    local options='-h --help --help-all'
    case $subcommand in
    ports) ;;
    sn) options+=' --port --baud --line-end' ;;
    run | term) options+=' --port --baud --line-end --reconnect' ;;
    list) options+=' --port --baud --line-end -o --output' ;;
    send) options+=' --port --baud --line-end --paced --tick --verify --force --encoding --resume' ;;
    *) return ;;
    esac
    if [[ $cur == -* || $subcommand != send ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    else
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}
complete -F _vessik_cli vessik-cli
