# Tab completion of pathhas in fish: directories for its one argument,
# also after the last colon of a list of them; nothing after that argument.
function __pathhas_directories
    set -l token (commandline -ct)
    set -l list (string replace -r -- '[^:]*$' '' $token)
    for directory in (__fish_complete_directories (string replace -r -- '.*:' '' $token))
        printf '%s\n' $list$directory
    end
end
# Never files, whatever the argument; a condition would hold only while it
# is true.
complete -c pathhas -f
complete -c pathhas -n __fish_is_first_arg -a '(__pathhas_directories)'
