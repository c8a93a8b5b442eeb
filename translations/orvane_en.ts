<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>orvane::AlbumLengthWindow</name>
    <message>
        <source>相册时长</source>
        <translation>Album length</translation>
    </message>
    <message>
        <source>以音乐循环播放补充帧频</source>
        <translation>Loop the music to fill the album</translation>
    </message>
    <message>
        <source>以画面循环播放补充帧频</source>
        <translation>Loop the pictures to fill the music</translation>
    </message>
</context>
<context>
    <name>orvane::AlbumLogText</name>
    <message>
        <source>编码用时：%1</source>
        <translation>Encoding took %1</translation>
    </message>
    <message>
        <source>正在准备编码...</source>
        <translation>Preparing to encode...</translation>
    </message>
    <message>
        <source>正在减少颜色，已完成 %1 帧</source>
        <translation>Reducing colours, %1 frames done</translation>
    </message>
    <message>
        <source>帧：%1，采样：%2，剩余时间：%3</source>
        <translation>Frames: %1, samples: %2, time left: %3</translation>
    </message>
    <message>
        <source>正在合成音视频：%1%</source>
        <translation>Joining sound and picture: %1%</translation>
    </message>
    <message>
        <source>编码器报告了未知的状态</source>
        <translation>The encoder reported an unknown state</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>总帧数：%1</source>
        <translation>Frames in all: %1</translation>
    </message>
    <message>
        <source>总采样数：%1</source>
        <translation>Samples in all: %1</translation>
    </message>
    <message>
        <source>开始编码...</source>
        <translation>Encoding started...</translation>
    </message>
    <message>
        <source>编码结束。</source>
        <translation>Encoding finished.</translation>
    </message>
    <message>
        <source>没有需要编码的内容。</source>
        <translation>There is nothing to encode.</translation>
    </message>
    <message>
        <source>，已跳过</source>
        <translation>, skipped</translation>
    </message>
    <message>
        <source>，播放中出错，改播下一个模板</source>
        <translation>, failed while playing; the next template is used instead</translation>
    </message>
    <message>
        <source>模板动画提示：%1</source>
        <translation>Template animation says: %1</translation>
    </message>
    <message>
        <source>，未使用</source>
        <translation>, not used</translation>
    </message>
</context>
<context>
    <name>orvane::AlbumMakeCommand</name>
    <message>
        <source>相册制作完成！
%1</source>
        <translation>The album is made!
%1</translation>
    </message>
    <message>
        <source>没有添加相片文件！</source>
        <translation>No photos have been added!</translation>
    </message>
    <message>
        <source>保存相册</source>
        <translation>Save Album</translation>
    </message>
    <message>
        <source>%1 格式相册|*%2</source>
        <translation>%1 album|*%2</translation>
    </message>
    <message>
        <source>生成 %1 序列图片|*.%1</source>
        <translation>%1 image sequence|*.%1</translation>
    </message>
</context>
<context>
    <name>orvane::AlbumPreviewWindow</name>
    <message>
        <source>相册画面</source>
        <translation>Album picture</translation>
    </message>
    <message>
        <source>相册预览</source>
        <translation>Preview Album</translation>
    </message>
    <message>
        <source>播放进度</source>
        <translation>Playback position</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>相册时间</source>
        <translation>Album time</translation>
    </message>
    <message>
        <source>播放帧率</source>
        <translation>Playback frame rate</translation>
    </message>
    <message>
        <source>没有添加相片文件！</source>
        <translation>No photos have been added!</translation>
    </message>
    <message>
        <source>每秒 %1 帧，丢帧 %2</source>
        <translation>%1 frames a second, %2 dropped</translation>
    </message>
</context>
<context>
    <name>orvane::Commands</name>
    <message>
        <source>添加相片</source>
        <translation>Add Photos</translation>
    </message>
    <message>
        <source>支持多个相片文件一起添加使用</source>
        <translation>Add several photos at once</translation>
    </message>
    <message>
        <source>添加音乐</source>
        <translation>Add Music</translation>
    </message>
    <message>
        <source>支持多个音乐文件一起添加使用</source>
        <translation>Add several songs at once</translation>
    </message>
    <message>
        <source>添加音乐MP3</source>
        <translation>Add Music (MP3)</translation>
    </message>
    <message>
        <source>添加歌词</source>
        <translation>Add Lyrics</translation>
    </message>
    <message>
        <source>支持多个歌词文件一起添加使用</source>
        <translation>Add several lyric files at once</translation>
    </message>
    <message>
        <source>添加歌词LRC</source>
        <translation>Add Lyrics (LRC)</translation>
    </message>
    <message>
        <source>歌词制作</source>
        <translation>Make Lyrics</translation>
    </message>
    <message>
        <source>LRC歌词制作,支持导入txt文件,lrc文件,更改歌词时间,预览歌词</source>
        <translation>Make LRC lyrics: import TXT or LRC files, change the lyric times, preview the lyrics</translation>
    </message>
    <message>
        <source>相册长度</source>
        <translation>Album Length</translation>
    </message>
    <message>
        <source>两种同步：以相册长度为准,以音乐长度为准</source>
        <translation>Two ways to match sound and pictures: by the album&apos;s length or by the music&apos;s</translation>
    </message>
    <message>
        <source>文字特效</source>
        <translation>Text Effects</translation>
    </message>
    <message>
        <source>支持多条文字特效,支持指定时间显示,颜色,字体,大小,字型等设置</source>
        <translation>Any number of text effects, each with its own time, colour, font, size and style</translation>
    </message>
    <message>
        <source>画面特效</source>
        <translation>Picture Effects</translation>
    </message>
    <message>
        <source>支持多条画面特效,支持指定时间显示</source>
        <translation>Any number of picture overlays, each shown at its own time</translation>
    </message>
    <message>
        <source>相片剪裁</source>
        <translation>Crop Photo</translation>
    </message>
    <message>
        <source>对相片剪裁处理,达到高清最佳显示效果</source>
        <translation>Crop a photo so it shows at its best in high definition</translation>
    </message>
    <message>
        <source>模板管理</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>对模板进行了横照,竖照,单张,多张,全屏效果等更多分类,为相片更换模板或模板指定相片</source>
        <translation>Templates sorted by landscape, portrait, single, multiple and full screen: change a photo&apos;s template or choose the photos for a template</translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation>Other Settings</translation>
    </message>
    <message>
        <source>支持PAL,NTSC电视制式,画质效果支持一般画质,高清画质</source>
        <translation>PAL or NTSC TV system, normal or high picture quality</translation>
    </message>
    <message>
        <source>相册预览</source>
        <translation>Preview Album</translation>
    </message>
    <message>
        <source>制作之前预览整个相册：画面、歌词、卡拉OK、文字和画面特效，声音同步播放</source>
        <translation>Preview the whole album before making it: pictures, lyrics, karaoke, text and picture effects, with the sound in step</translation>
    </message>
    <message>
        <source>画面效果最高达到1280*720</source>
        <translation>Pictures up to 1280*720</translation>
    </message>
    <message>
        <source>画面效果最高达到1920*1080</source>
        <translation>Pictures up to 1920*1080</translation>
    </message>
    <message>
        <source>H.264 视频, 手机、电视和网页都能播放, 画面效果最高达到1920*1080</source>
        <translation>H.264 video that plays on phones, TVs and web pages, pictures up to 1920*1080</translation>
    </message>
    <message>
        <source>序列图</source>
        <translation>Image Sequence</translation>
    </message>
    <message>
        <source>生成序列图片, 支持输出JPG,BMP,TGA,PCX, 画面效果最高达到1920*1080</source>
        <translation>One picture per frame as JPG, BMP, TGA or PCX, up to 1920*1080</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>打开保存过的工程文件, 接着制作相册 (Ctrl+O)</source>
        <translation>Open a saved project file and carry on with the album (Ctrl+O)</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>把相片、模板、音乐、歌词、特效和全部设置保存为一个工程文件 (Ctrl+S)</source>
        <translation>Save the photos, templates, music, lyrics, effects and all settings as one project file (Ctrl+S)</translation>
    </message>
    <message>
        <source>软件简介</source>
        <translation>About</translation>
    </message>
    <message>
        <source>软件简介是对软件的功能进行的简单介绍</source>
        <translation>A short introduction to what the program does</translation>
    </message>
    <message>
        <source>帮助文件</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>此软件的使用帮助文件</source>
        <translation>How to use this program</translation>
    </message>
    <message>
        <source>网站模板</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>打开此软件的网站模板页面</source>
        <translation>Where to get more templates for this program</translation>
    </message>
    <message>
        <source>图标</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>%1缩略图</source>
        <translation>Show %1 as thumbnails</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>List</translation>
    </message>
    <message>
        <source>%1列表</source>
        <translation>Show %1 as a list</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>删除单个%1</source>
        <translation>Delete the selected %1</translation>
    </message>
    <message>
        <source>全删</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>删除全部%1</source>
        <translation>Delete all %1</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Bind</translation>
    </message>
    <message>
        <source>绑定%2文件</source>
        <translation>Bind %2</translation>
    </message>
    <message>
        <source>全解绑</source>
        <translation>Unbind All</translation>
    </message>
    <message>
        <source>解除全部绑定的%2文件</source>
        <translation>Unbind all bound %2</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Unbind</translation>
    </message>
    <message>
        <source>解除绑定的%2文件</source>
        <translation>Unbind the bound %2</translation>
    </message>
    <message>
        <source>自动绑</source>
        <translation>Auto Bind</translation>
    </message>
    <message>
        <source>自动绑定全部%2文件</source>
        <translation>Bind all %2 in order</translation>
    </message>
    <message>
        <source>预览单个相片模板效果</source>
        <translation>Preview in Template</translation>
    </message>
    <message>
        <source>音乐预览</source>
        <translation>Preview Music</translation>
    </message>
    <message>
        <source>预览音乐文件</source>
        <translation>Play a song</translation>
    </message>
    <message>
        <source>歌词设置</source>
        <translation>Lyric Settings</translation>
    </message>
    <message>
        <source>对歌词进行设置,例如:歌词位置,大小,颜色,类型等等</source>
        <translation>Set up the lyrics: position, size, colour, style and more</translation>
    </message>
    <message>
        <source>歌词预览</source>
        <translation>Preview Lyrics</translation>
    </message>
    <message>
        <source>预览歌词文件</source>
        <translation>Play a lyric file with its song</translation>
    </message>
    <message>
        <source>卡拉OK设置</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>导入和设置卡拉OK歌词</source>
        <translation>Import and set up karaoke lyrics</translation>
    </message>
    <message>
        <source>相片</source>
        <translation>photos</translation>
    </message>
    <message>
        <source>音乐</source>
        <translation>songs</translation>
    </message>
    <message>
        <source>歌词</source>
        <translation>lyrics</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>没有可以撤销的操作</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>没有可以重做的操作</source>
        <translation>Nothing to redo</translation>
    </message>
</context>
<context>
    <name>orvane::Core</name>
    <message>
        <source>没有选中歌词文件！</source>
        <translation>No lyric file is selected!</translation>
    </message>
    <message>
        <source>没有选中音乐文件！</source>
        <translation>No song is selected!</translation>
    </message>
    <message>
        <source>没有找到歌词文件！</source>
        <translation>There are no lyric files!</translation>
    </message>
    <message>
        <source>没有找到音乐文件！</source>
        <translation>There are no songs!</translation>
    </message>
    <message>
        <source>自动绑定</source>
        <translation>Auto Bind</translation>
    </message>
    <message>
        <source>自动绑定会先解绑所有的绑定,然后按顺序重新自动绑定。确定自动绑定吗？</source>
        <translation>Auto bind first undoes every binding, then binds songs and lyrics again in order. Auto bind now?</translation>
    </message>
    <message>
        <source>全部解绑</source>
        <translation>Unbind All</translation>
    </message>
    <message>
        <source>确定全部解除绑定吗？</source>
        <translation>Undo every binding?</translation>
    </message>
    <message>
        <source>解除绑定</source>
        <translation>Unbind</translation>
    </message>
    <message>
        <source>确定解除绑定吗？</source>
        <translation>Undo this binding?</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Bind</translation>
    </message>
    <message>
        <source>从下面列表中选择一个文件绑定</source>
        <translation>Choose a file below to bind</translation>
    </message>
    <message>
        <source>添加音乐</source>
        <translation>Add Music</translation>
    </message>
    <message>
        <source>添加歌词</source>
        <translation>Add Lyrics</translation>
    </message>
    <message>
        <source>没有打开音乐文件</source>
        <translation>No song is open</translation>
    </message>
    <message>
        <source>横照片剪裁成全屏效果</source>
        <translation>Crop landscape photos to fill the screen</translation>
    </message>
    <message>
        <source>横照片剪裁成模板特效默认效果</source>
        <translation>Crop landscape photos as the template does</translation>
    </message>
    <message>
        <source>竖照片剪裁成局部放大效果</source>
        <translation>Crop portrait photos to a zoomed-in part</translation>
    </message>
    <message>
        <source>竖照片使用模板特效默认效果</source>
        <translation>Show portrait photos as the template does</translation>
    </message>
    <message>
        <source>以相片时间长度为准</source>
        <translation>Follow the photos&apos; length</translation>
    </message>
    <message>
        <source>以音乐时间长度为准</source>
        <translation>Follow the music&apos;s length</translation>
    </message>
    <message>
        <source>PAL制式</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC制式</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>一般画质</source>
        <translation>Normal quality</translation>
    </message>
    <message>
        <source>高清画质</source>
        <translation>High quality</translation>
    </message>
    <message>
        <source>使用LRC歌词</source>
        <translation>Use LRC lyrics</translation>
    </message>
    <message>
        <source>使用卡拉OK歌词</source>
        <translation>Use karaoke lyrics</translation>
    </message>
    <message>
        <source>两种歌词都使用</source>
        <translation>Use both kinds of lyrics</translation>
    </message>
    <message>
        <source>音乐为准</source>
        <translation>By the music</translation>
    </message>
    <message>
        <source>相片为准</source>
        <translation>By the photos</translation>
    </message>
    <message>
        <source>相片数量:</source>
        <translation>Photos:</translation>
    </message>
    <message>
        <source>张</source>
        <translation>in all</translation>
    </message>
    <message>
        <source>音乐数量:</source>
        <translation>Songs:</translation>
    </message>
    <message>
        <source>个</source>
        <translation>in all</translation>
    </message>
    <message>
        <source>歌词数量:</source>
        <translation>Lyrics:</translation>
    </message>
    <message>
        <source>画面质量:</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>电视制式:</source>
        <translation>TV:</translation>
    </message>
    <message>
        <source>相册长度:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>文字特效:</source>
        <translation>Texts:</translation>
    </message>
    <message>
        <source>画面特效:</source>
        <translation>Pictures:</translation>
    </message>
    <message>
        <source>没有选中相片文件！</source>
        <translation>No photo is selected!</translation>
    </message>
    <message>
        <source>确定删除全部相片吗？</source>
        <translation>Delete all photos?</translation>
    </message>
    <message>
        <source>确定删除此张相片吗？</source>
        <translation>Delete this photo?</translation>
    </message>
    <message>
        <source>确定删除全部音乐文件吗？</source>
        <translation>Delete all songs?</translation>
    </message>
    <message>
        <source>确定删除这个音乐文件吗？</source>
        <translation>Delete this song?</translation>
    </message>
    <message>
        <source>确定删除全部歌词文件吗？</source>
        <translation>Delete all lyric files?</translation>
    </message>
    <message>
        <source>确定删除这个歌词文件吗？</source>
        <translation>Delete this lyric file?</translation>
    </message>
    <message>
        <source>横照相片</source>
        <translation>Landscape photo</translation>
    </message>
    <message>
        <source>竖照相片</source>
        <translation>Portrait photo</translation>
    </message>
    <message>
        <source>相片区域</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>相片控件渐变提示信息</source>
        <translation>Photo details</translation>
    </message>
    <message>
        <source>        相片缩略图预览</source>
        <translation>        Photo preview</translation>
    </message>
    <message>
        <source>音乐区域</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>音乐控件渐变提示信息</source>
        <translation>Song details</translation>
    </message>
    <message>
        <source>        音乐缩略图预览</source>
        <translation>        Song preview</translation>
    </message>
    <message>
        <source>歌词区域</source>
        <translation>Lyrics</translation>
    </message>
    <message>
        <source>歌词控件渐变提示信息</source>
        <translation>Lyric details</translation>
    </message>
    <message>
        <source>        歌词缩略图预览</source>
        <translation>        Lyric preview</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>相片宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>相片高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>竖照或横照</source>
        <translation>Portrait or landscape</translation>
    </message>
    <message>
        <source>模板绑定</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>文件位置</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>音乐文件名</source>
        <translation>Song file</translation>
    </message>
    <message>
        <source>音乐类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>音乐时间</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>音乐文件位置</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>绑定歌词</source>
        <translation>Bound lyrics</translation>
    </message>
    <message>
        <source>歌词文件名</source>
        <translation>Lyric file</translation>
    </message>
    <message>
        <source>歌词类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>歌词文件位置</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>绑定音乐</source>
        <translation>Bound song</translation>
    </message>
    <message>
        <source>歌词颜色</source>
        <translation>Lyric colour</translation>
    </message>
    <message>
        <source>歌词大小</source>
        <translation>Lyric size</translation>
    </message>
    <message>
        <source>歌词字体</source>
        <translation>Lyric font</translation>
    </message>
    <message>
        <source>歌词字体类型</source>
        <translation>Font style</translation>
    </message>
    <message>
        <source>歌词左中右</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>歌词上中下</source>
        <translation>Up and down</translation>
    </message>
    <message>
        <source>没有输入文字内容！</source>
        <translation>No text has been entered!</translation>
    </message>
    <message>
        <source>(文字出现时间)不能为空！</source>
        <translation>(Text start time) must not be empty!</translation>
    </message>
    <message>
        <source>(文字特效)不能为空！</source>
        <translation>(Text effect) must not be empty!</translation>
    </message>
    <message>
        <source>(文字字体)不能为空！</source>
        <translation>(Text font) must not be empty!</translation>
    </message>
    <message>
        <source>(文字大小)不能为空！</source>
        <translation>(Text size) must not be empty!</translation>
    </message>
    <message>
        <source>没有添加相片文件！</source>
        <translation>No photos have been added!</translation>
    </message>
    <message>
        <source>制作相册</source>
        <translation>Make Album</translation>
    </message>
    <message>
        <source>输入的文件名存在, 请更换保存的文件名！</source>
        <translation>That file name is taken; please choose another name to save under!</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>读取模板参数</source>
        <translation>Reading the templates</translation>
    </message>
    <message>
        <source>从左上向右下</source>
        <translation>Top left to bottom right</translation>
    </message>
    <message>
        <source>从左下到右下</source>
        <translation>Bottom left to bottom right</translation>
    </message>
    <message>
        <source>从右下到左下</source>
        <translation>Bottom right to bottom left</translation>
    </message>
    <message>
        <source>从左下到右上</source>
        <translation>Bottom left to top right</translation>
    </message>
    <message>
        <source>从右上到左下</source>
        <translation>Top right to bottom left</translation>
    </message>
    <message>
        <source>从右下到左上</source>
        <translation>Bottom right to top left</translation>
    </message>
    <message>
        <source>从居中上向左下</source>
        <translation>Top centre to bottom left</translation>
    </message>
    <message>
        <source>从居中上向右下</source>
        <translation>Top centre to bottom right</translation>
    </message>
    <message>
        <source>从居中下向左上</source>
        <translation>Bottom centre to top left</translation>
    </message>
    <message>
        <source>从居中下向右上</source>
        <translation>Bottom centre to top right</translation>
    </message>
    <message>
        <source>从居中上向居中下</source>
        <translation>Top centre to bottom centre</translation>
    </message>
    <message>
        <source>从居中下向居中上</source>
        <translation>Bottom centre to top centre</translation>
    </message>
    <message>
        <source>从1/3左上向1/3左下(竖)</source>
        <translation>Left third, top to bottom (vertical)</translation>
    </message>
    <message>
        <source>从1/3左下向1/3左上(竖)</source>
        <translation>Left third, bottom to top (vertical)</translation>
    </message>
    <message>
        <source>从1/3右上向1/3右下(竖)</source>
        <translation>Right third, top to bottom (vertical)</translation>
    </message>
    <message>
        <source>从1/3右下向1/3右上(竖)</source>
        <translation>Right third, bottom to top (vertical)</translation>
    </message>
    <message>
        <source>从1/2上向1/2下(竖)</source>
        <translation>Middle, top to bottom (vertical)</translation>
    </message>
    <message>
        <source>从1/2下向1/2上(竖)</source>
        <translation>Middle, bottom to top (vertical)</translation>
    </message>
    <message>
        <source>从1/3左上向1/3右上(横)</source>
        <translation>Top third, left to right (horizontal)</translation>
    </message>
    <message>
        <source>从1/3左下向1/3右下(横)</source>
        <translation>Bottom third, left to right (horizontal)</translation>
    </message>
    <message>
        <source>从1/3右上向1/3左上(横)</source>
        <translation>Top third, right to left (horizontal)</translation>
    </message>
    <message>
        <source>从1/3右下向1/3左下(横)</source>
        <translation>Bottom third, right to left (horizontal)</translation>
    </message>
    <message>
        <source>从1/2左向1/2右(横)</source>
        <translation>Middle, left to right (horizontal)</translation>
    </message>
    <message>
        <source>从1/2右向1/2左(横)</source>
        <translation>Middle, right to left (horizontal)</translation>
    </message>
    <message>
        <source>从居中左向右下</source>
        <translation>Centre left to bottom right</translation>
    </message>
    <message>
        <source>从居中左向右上</source>
        <translation>Centre left to top right</translation>
    </message>
    <message>
        <source>从居中右向左下</source>
        <translation>Centre right to bottom left</translation>
    </message>
    <message>
        <source>从居中右向左上</source>
        <translation>Centre right to top left</translation>
    </message>
    <message>
        <source>从居中左向居中右</source>
        <translation>Centre left to centre right</translation>
    </message>
    <message>
        <source>从居中右向居中左</source>
        <translation>Centre right to centre left</translation>
    </message>
    <message>
        <source>未绑定歌词</source>
        <translation>No lyrics bound</translation>
    </message>
    <message>
        <source>已绑定歌词</source>
        <translation>Lyrics bound</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>未绑定音乐</source>
        <translation>No song bound</translation>
    </message>
    <message>
        <source>已绑定音乐</source>
        <translation>Song bound</translation>
    </message>
    <message>
        <source>歌词左边</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>歌词居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>歌词右边</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>歌词在上面</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>歌词在中间</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>歌词在下面</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>竖屏 9:16</source>
        <translation>Tall 9:16</translation>
    </message>
    <message>
        <source>横屏 16:9</source>
        <translation>Wide 16:9</translation>
    </message>
    <message>
        <source>%1 的画面只能是横屏 16:9：竖屏相册放在画面中间，两侧为黑边。</source>
        <translation>%1 frames can only be wide (16:9): the tall album stands in the middle, with black bands at the sides.</translation>
    </message>
</context>
<context>
    <name>orvane::CropWindow</name>
    <message>
        <source>相片剪裁</source>
        <translation>Crop Photo</translation>
    </message>
    <message>
        <source>相片:</source>
        <translation>Photo:</translation>
    </message>
    <message>
        <source>相片</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>缩放:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>拖动相片移动位置，滚轮或滑块缩放，方向键微调（Shift 加快）。</source>
        <translation>Drag the photo to move it, zoom with the wheel or the slider, nudge with the arrow keys (faster with Shift).</translation>
    </message>
    <message>
        <source>剪裁结果:</source>
        <translation>Cropped:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>返     回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>相片 %1 × %2
相框 %3 × %4
缩放 %5%</source>
        <translation>Photo %1 × %2
Frame %3 × %4
Zoom %5%</translation>
    </message>
    <message>
        <source>相片还没有使用模板，无法剪裁：%1</source>
        <translation>The photo has no template yet, so it cannot be cropped: %1</translation>
    </message>
    <message>
        <source>已按当前位置剪裁并保存。</source>
        <translation>Cropped as shown and saved.</translation>
    </message>
    <message>
        <source>剪裁相片 %1</source>
        <translation>Crop photo %1</translation>
    </message>
</context>
<context>
    <name>orvane::DefaultButton</name>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>orvane::EditCommands</name>
    <message>
        <source>撤销：%1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>重做：%1</source>
        <translation>Redo: %1</translation>
    </message>
</context>
<context>
    <name>orvane::EffectsCommands</name>
    <message>
        <source>没有添加相片文件！</source>
        <translation>No photos have been added!</translation>
    </message>
</context>
<context>
    <name>orvane::ExitWindow</name>
    <message>
        <source>退出本软件</source>
        <translation>Quit Orvane</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定要退出本软件吗？</source>
        <translation>Do you really want to quit?</translation>
    </message>
</context>
<context>
    <name>orvane::FramedWindow</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>orvane::InfoCommands</name>
    <message>
        <source>Orvane自动套版电子相册：把相片、音乐、LRC 歌词和卡拉OK歌词做成相册视频。相片按横竖自动套用动画模板，可以调整顺序、加文字特效和画面特效，制作前可预览整个相册，输出 VCD、SVCD、DVD、AVI、MP4 或序列图，整个相册可以保存为工程文件。</source>
        <translation>Orvane Album Maker turns photos, music, LRC lyrics and karaoke lyrics into an album video. Each photo gets an animated template that fits it, landscape or portrait; you can change the order and add text and picture effects, preview the whole album before making it, and make it as VCD, SVCD, DVD, AVI, MP4 or an image sequence. The whole album can be saved as a project file.</translation>
    </message>
    <message>
        <source>本软件还没有歌词制作工具。LRC 歌词是纯文本文件，每行以时间开头，例如：
[00:12.50]第一句歌词
[00:17.80]第二句歌词
用任何文本编辑器保存为 .lrc 文件（UTF-8 或 GBK 编码），再点击“添加歌词”加入。</source>
        <translation>This program has no lyric maker yet. LRC lyrics are plain text, each line starting with its time, for example:
[00:12.50]The first line
[00:17.80]The second line
Save them from any text editor as an .lrc file (UTF-8 or GBK), then add it with “Add Lyrics”.</translation>
    </message>
    <message>
        <source>模板网站暂未开放。本软件的模板放在模板文件夹：
%1
每个模板由参数包和动画包组成，放入后重新启动软件即可使用。</source>
        <translation>The template website is not open yet. This program&apos;s templates are in the template folder:
%1
Each template is a parameter package and an animation package; put both there and restart the program to use it.</translation>
    </message>
</context>
<context>
    <name>orvane::JobProgressWindow</name>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>正在处理...</source>
        <translation>Working...</translation>
    </message>
    <message>
        <source>正在停止...</source>
        <translation>Stopping...</translation>
    </message>
</context>
<context>
    <name>orvane::KaraokeEditorWindow</name>
    <message>
        <source>使用</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>无</source>
        <translation>No</translation>
    </message>
    <message>
        <source>繁体</source>
        <translation>Traditional</translation>
    </message>
    <message>
        <source>简体</source>
        <translation>Simplified</translation>
    </message>
    <message>
        <source>卡拉OK设置</source>
        <translation>Karaoke Settings</translation>
    </message>
    <message>
        <source>卡拉OK歌词</source>
        <translation>Karaoke lyrics</translation>
    </message>
    <message>
        <source>选择音乐文件</source>
        <translation>Choose a song</translation>
    </message>
    <message>
        <source>当前时间</source>
        <translation>Current time</translation>
    </message>
    <message>
        <source>总时间</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>导入卡拉OK歌词</source>
        <translation>Import Karaoke Lyrics</translation>
    </message>
    <message>
        <source>删除歌词</source>
        <translation>Delete Lyrics</translation>
    </message>
    <message>
        <source>全删歌词</source>
        <translation>Delete All Lyrics</translation>
    </message>
    <message>
        <source>设置歌词</source>
        <translation>Lyric Style</translation>
    </message>
    <message>
        <source>查看匹配</source>
        <translation>Show Matches</translation>
    </message>
    <message>
        <source>返     回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>歌词名称</source>
        <translation>Lyric name</translation>
    </message>
    <message>
        <source>歌词颜色</source>
        <translation>Lyric colour</translation>
    </message>
    <message>
        <source>渲染颜色</source>
        <translation>Sung colour</translation>
    </message>
    <message>
        <source>歌词字体</source>
        <translation>Lyric font</translation>
    </message>
    <message>
        <source>歌词大小</source>
        <translation>Lyric size</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>歌词位置</source>
        <translation>Lyric position</translation>
    </message>
    <message>
        <source>简体或繁体</source>
        <translation>Simplified or traditional</translation>
    </message>
    <message>
        <source>导入卡拉OK歌词文件 (KSC)</source>
        <translation>Import karaoke lyric files (KSC)</translation>
    </message>
    <message>
        <source>没有导入卡拉OK歌词！</source>
        <translation>No karaoke lyrics have been imported!</translation>
    </message>
    <message>
        <source>没有选中卡拉OK歌词！</source>
        <translation>No karaoke lyrics are selected!</translation>
    </message>
    <message>
        <source>没有导入卡拉OK歌词文件！</source>
        <translation>No karaoke lyric files have been imported!</translation>
    </message>
    <message>
        <source>没有选中卡拉OK歌词文件！</source>
        <translation>No karaoke lyric file is selected!</translation>
    </message>
    <message>
        <source>卡拉OK歌词已经删除！</source>
        <translation>The karaoke lyrics have been deleted!</translation>
    </message>
    <message>
        <source>导入的卡拉OK歌词已全部删除！</source>
        <translation>All imported karaoke lyrics have been deleted!</translation>
    </message>
    <message>
        <source>没有选择音乐文件！</source>
        <translation>No song is chosen!</translation>
    </message>
    <message>
        <source>卡拉OK字幕位置</source>
        <translation>Karaoke caption position</translation>
    </message>
    <message>
        <source>删除卡拉OK歌词</source>
        <translation>Delete karaoke lyrics</translation>
    </message>
    <message>
        <source>删除全部卡拉OK歌词</source>
        <translation>Delete all karaoke lyrics</translation>
    </message>
    <message>
        <source>卡拉OK歌词样式</source>
        <translation>Karaoke lyric style</translation>
    </message>
</context>
<context>
    <name>orvane::KaraokeInitWindow</name>
    <message>
        <source>卡拉OK设置</source>
        <translation>Karaoke Settings</translation>
    </message>
    <message>
        <source>卡拉OK设置初始化......</source>
        <translation>Getting the karaoke settings ready......</translation>
    </message>
</context>
<context>
    <name>orvane::KaraokeMatchWindow</name>
    <message>
        <source>查看匹配</source>
        <translation>Show Matches</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>音乐文件</source>
        <translation>Song</translation>
    </message>
    <message>
        <source>对应</source>
        <translation>Goes with</translation>
    </message>
    <message>
        <source>歌词文件</source>
        <translation>Lyric file</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>orvane::KaraokePanel</name>
    <message>
        <source>拖动歌词行可改变卡拉OK歌词在相册中的位置</source>
        <translation>Drag a lyric line to move the karaoke lyrics in the album</translation>
    </message>
    <message>
        <source>第一行歌词 (拖动改变位置)</source>
        <translation>First lyric line (drag to move)</translation>
    </message>
    <message>
        <source>第二行歌词 (上下拖动)</source>
        <translation>Second lyric line (drag up or down)</translation>
    </message>
    <message>
        <source>第一行歌词</source>
        <translation>First lyric line</translation>
    </message>
    <message>
        <source>第二行歌词</source>
        <translation>Second lyric line</translation>
    </message>
</context>
<context>
    <name>orvane::KaraokeStyleWindow</name>
    <message>
        <source>卡拉OK设置</source>
        <translation>Karaoke Settings</translation>
    </message>
    <message>
        <source>歌词颜色</source>
        <translation>Lyric colour</translation>
    </message>
    <message>
        <source>渲染颜色</source>
        <translation>Sung colour</translation>
    </message>
    <message>
        <source>歌词字体</source>
        <translation>Lyric font</translation>
    </message>
    <message>
        <source>歌词大小</source>
        <translation>Lyric size</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>歌词字型</source>
        <translation>Lyric style</translation>
    </message>
    <message>
        <source>简体文字</source>
        <translation>Simplified</translation>
    </message>
    <message>
        <source>繁体文字</source>
        <translation>Traditional</translation>
    </message>
    <message>
        <source>简体或繁体</source>
        <translation>Simplified or traditional</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>orvane::LyricCommands</name>
    <message>
        <source>没有选中歌词文件！</source>
        <translation>No lyric file is selected!</translation>
    </message>
</context>
<context>
    <name>orvane::LyricKindWindow</name>
    <message>
        <source>歌词类型选择</source>
        <translation>Choose the Lyrics</translation>
    </message>
    <message>
        <source>说明：检测到已经添加了 LRC 歌词文件和卡拉OK歌词文件，选择后，点[确定]按钮开始制作</source>
        <translation>Note: both LRC lyric files and karaoke lyric files have been added. Choose which to use, then press [OK] to start making the album.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>orvane::LyricSettingsWindow</name>
    <message>
        <source>此处歌词内容</source>
        <translation>Lyrics appear here</translation>
    </message>
    <message>
        <source>左边</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>右边</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>上面</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>中间</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>下面</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>歌词设置</source>
        <translation>Lyric Settings</translation>
    </message>
    <message>
        <source>歌词颜色</source>
        <translation>Lyric colour</translation>
    </message>
    <message>
        <source>歌词字体</source>
        <translation>Lyric font</translation>
    </message>
    <message>
        <source>歌词大小</source>
        <translation>Lyric size</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>歌词字型</source>
        <translation>Lyric style</translation>
    </message>
    <message>
        <source>歌词位置</source>
        <translation>Lyric position</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>歌词设置 %1</source>
        <translation>Lyric settings %1</translation>
    </message>
</context>
<context>
    <name>orvane::MainWindow</name>
    <message>
        <source>Orvane自动套版电子相册</source>
        <translation>Orvane Album Maker</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>开始布局</source>
        <translation>Start Layout</translation>
    </message>
    <message>
        <source>退出软件</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>窗体放大</source>
        <translation>Enlarge the window</translation>
    </message>
    <message>
        <source>启动窗体</source>
        <translation>The window as it starts</translation>
    </message>
    <message>
        <source>相片区域</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>相片</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>音乐</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>歌词</source>
        <translation>Lyrics</translation>
    </message>
    <message>
        <source>其它相关</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>帮助信息</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>音乐区域</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>歌词区域</source>
        <translation>Lyrics</translation>
    </message>
    <message>
        <source>显示相片文件的缩略图区域</source>
        <translation>Shows the photos&apos; thumbnails</translation>
    </message>
    <message>
        <source>显示音乐文件的缩略图区域</source>
        <translation>Shows the songs&apos; thumbnails</translation>
    </message>
    <message>
        <source>显示歌词文件的缩略图区域</source>
        <translation>Shows the lyric files&apos; thumbnails</translation>
    </message>
    <message>
        <source>使用方法

1. 点击“添加相片”选择照片，软件按照片的横竖自动套用模板。

2. 点击“添加音乐”“添加歌词”加入背景音乐和歌词，歌词按顺序绑定到音乐。

3. 拖动缩略图可以调整相片、音乐和歌词的顺序。

4. “相册长度”“文字特效”“画面特效”“其它设置”调整相册的效果。

5. 点击 VCD、SVCD、DVD、AVI、MP4 或“序列图”制作相册。

6. “保存工程”（Ctrl+S）把整个相册存成一个工程文件，下次用“打开工程”（Ctrl+O）接着做。

双击标题栏在全屏与开始布局之间切换；Ctrl+Q 退出本软件。</source>
        <translation>How to use

1. Press “Add Photos” to choose photos; each gets a template that fits it, landscape or portrait.

2. Press “Add Music” and “Add Lyrics” for the background music and its lyrics; lyrics are bound to the songs in order.

3. Drag the thumbnails to change the order of photos, songs and lyrics.

4. “Album Length”, “Text Effects”, “Picture Effects” and “Other Settings” shape the album.

5. Press VCD, SVCD, DVD, AVI, MP4 or “Image Sequence” to make the album.

6. “Save Project” (Ctrl+S) keeps the whole album in one project file; “Open Project” (Ctrl+O) carries on with it later.

Double-click the title bar to switch between full screen and the start layout; Ctrl+Q quits.</translation>
    </message>
    <message>
        <source>Orvane自动套版电子相册2018</source>
        <translation>Orvane Album Maker 2018</translation>
    </message>
</context>
<context>
    <name>orvane::MakeAlbumWindow</name>
    <message>
        <source>制作相册</source>
        <translation>Make Album</translation>
    </message>
    <message>
        <source>保存文件名</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>制作日志</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>相册进度</source>
        <translation>Album progress</translation>
    </message>
    <message>
        <source>正在编码</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>剩余时间</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>完成后打开保存文件夹</source>
        <translation>Open the folder when done</translation>
    </message>
    <message>
        <source>打开位置</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>停止制作</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>保存文件名: %1</source>
        <translation>Save as: %1</translation>
    </message>
    <message>
        <source>正在停止...</source>
        <translation>Stopping...</translation>
    </message>
    <message>
        <source>剩余时间: %1</source>
        <translation>Time left: %1</translation>
    </message>
    <message>
        <source>剩余时间: 正在计算...</source>
        <translation>Time left: estimating...</translation>
    </message>
</context>
<context>
    <name>orvane::MediaCommands</name>
    <message>
        <source>添加相片文件(JPG)</source>
        <translation>Photos (JPG)</translation>
    </message>
    <message>
        <source>添加音乐文件(MP3)</source>
        <translation>Music (MP3)</translation>
    </message>
    <message>
        <source>添加歌词文件(LRC)</source>
        <translation>Lyrics (LRC)</translation>
    </message>
    <message>
        <source>        缩略图预览</source>
        <translation>        Preview</translation>
    </message>
    <message>
        <source>添加相片</source>
        <translation>Add Photos</translation>
    </message>
    <message>
        <source>添加音乐</source>
        <translation>Add Music</translation>
    </message>
    <message>
        <source>添加歌词</source>
        <translation>Add Lyrics</translation>
    </message>
    <message>
        <source>添加新相片用来补充</source>
        <translation>Add a new photo to fill it</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>歌词文件名</source>
        <translation>Lyric file</translation>
    </message>
    <message>
        <source>歌词类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>音乐文件名</source>
        <translation>Song file</translation>
    </message>
    <message>
        <source>音乐类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>添加的歌词数量与添加的音乐数量不一致,还有 %1 个音乐没有绑定</source>
        <translation>There are not as many lyric files as songs; %1 song(s) are left without lyrics</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Add files</translation>
    </message>
    <message>
        <source>删除音乐 %1</source>
        <translation>Delete song %1</translation>
    </message>
    <message>
        <source>删除歌词 %1</source>
        <translation>Delete lyrics %1</translation>
    </message>
    <message>
        <source>删除全部相片</source>
        <translation>Delete all photos</translation>
    </message>
    <message>
        <source>删除全部音乐</source>
        <translation>Delete all songs</translation>
    </message>
    <message>
        <source>删除全部歌词</source>
        <translation>Delete all lyrics</translation>
    </message>
    <message>
        <source>删除相片 %1</source>
        <translation>Delete photo %1</translation>
    </message>
    <message>
        <source>补充相片 %1</source>
        <translation>Fill in photo %1</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Bind</translation>
    </message>
    <message>
        <source>解除绑定</source>
        <translation>Unbind</translation>
    </message>
    <message>
        <source>解除全部绑定</source>
        <translation>Unbind all</translation>
    </message>
    <message>
        <source>自动绑定</source>
        <translation>Bind automatically</translation>
    </message>
</context>
<context>
    <name>orvane::MediaPane</name>
    <message>
        <source>滚动条</source>
        <translation> scroll bar</translation>
    </message>
    <message>
        <source>交换相片 %1 和 %2</source>
        <translation>Swap photos %1 and %2</translation>
    </message>
    <message>
        <source>交换音乐 %1 和 %2</source>
        <translation>Swap songs %1 and %2</translation>
    </message>
    <message>
        <source>交换歌词 %1 和 %2</source>
        <translation>Swap lyrics %1 and %2</translation>
    </message>
    <message>
        <source>整理相片顺序</source>
        <translation>Reorder photos</translation>
    </message>
</context>
<context>
    <name>orvane::MediaPreviewWindow</name>
    <message>
        <source>音乐预览</source>
        <translation>Preview Music</translation>
    </message>
    <message>
        <source>歌词预览</source>
        <translation>Preview Lyrics</translation>
    </message>
    <message>
        <source>选择音乐文件</source>
        <translation>Choose a song</translation>
    </message>
    <message>
        <source>选择歌词文件</source>
        <translation>Choose a lyric file</translation>
    </message>
    <message>
        <source>音乐文件</source>
        <translation>Song</translation>
    </message>
    <message>
        <source>歌词文件</source>
        <translation>Lyric file</translation>
    </message>
    <message>
        <source>播放音乐</source>
        <translation>Play Song</translation>
    </message>
    <message>
        <source>预览歌词</source>
        <translation>Preview Lyrics</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>返        回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>没有添加音乐文件,不能音乐预览！</source>
        <translation>No songs have been added, so there is nothing to play!</translation>
    </message>
    <message>
        <source>没有添加歌词文件,不能歌词预览！</source>
        <translation>No lyric files have been added, so there are no lyrics to preview!</translation>
    </message>
    <message>
        <source>没有找到音乐文件,添加音乐文件后再进行歌词预览！</source>
        <translation>There are no songs; add songs before previewing lyrics!</translation>
    </message>
    <message>
        <source>没有选择音乐文件！</source>
        <translation>No song is chosen!</translation>
    </message>
    <message>
        <source>没有选择歌词文件！</source>
        <translation>No lyric file is chosen!</translation>
    </message>
    <message>
        <source>没有选择音乐文件！选择音乐文件后再进行歌词预览</source>
        <translation>No song is chosen! Choose a song to preview its lyrics</translation>
    </message>
</context>
<context>
    <name>orvane::MediaWindows</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>添加相片</source>
        <translation>Add Photos</translation>
    </message>
    <message>
        <source>添加音乐</source>
        <translation>Add Music</translation>
    </message>
    <message>
        <source>添加歌词</source>
        <translation>Add Lyrics</translation>
    </message>
    <message>
        <source>删除相片</source>
        <translation>Delete Photo</translation>
    </message>
    <message>
        <source>手动为模板补充相片</source>
        <translation>Choose a Photo</translation>
    </message>
    <message>
        <source>点[确定删除]按钮，软件自动从已添加过的相片列表中随机选择
一张相片用来补充模板。</source>
        <translation>Press [Delete] and a photo picked at random from the added photos
will fill its place in the template.</translation>
    </message>
    <message>
        <source>从已添加的相片中选择一张用来补充模板</source>
        <translation>Choose one of the added photos to fill the template</translation>
    </message>
    <message>
        <source>添加新相片用来补充</source>
        <translation>Add a new photo to fill it</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>相片宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>相片高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>竖照or横照</source>
        <translation>Portrait or landscape</translation>
    </message>
    <message>
        <source>模板绑定</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>绑定或解绑</source>
        <translation>Bind or Unbind</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Bind</translation>
    </message>
    <message>
        <source>从下面列表中选择一个文件绑定</source>
        <translation>Choose a file below to bind</translation>
    </message>
    <message>
        <source>歌词文件名</source>
        <translation>Lyric file</translation>
    </message>
    <message>
        <source>歌词类型</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>orvane::MessageWindow</name>
    <message>
        <source>提示信息</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>orvane::OtherSettingsWindow</name>
    <message>
        <source>其它设置</source>
        <translation>Other Settings</translation>
    </message>
    <message>
        <source>电视制式</source>
        <translation>TV system</translation>
    </message>
    <message>
        <source>画面质量</source>
        <translation>Picture quality</translation>
    </message>
    <message>
        <source>导入照片时，对横照片的剪裁效果   (支持单张照片模板效果)</source>
        <translation>Landscape photos are cropped on import   (templates with one photo)</translation>
    </message>
    <message>
        <source>导入照片时，对竖照片的剪裁效果   (支持单张照片模板效果)</source>
        <translation>Portrait photos are cropped on import   (templates with one photo)</translation>
    </message>
    <message>
        <source>相册画面 (竖屏适合在手机上观看)</source>
        <translation>Album shape (tall suits phones)</translation>
    </message>
</context>
<context>
    <name>orvane::OutputSizeWindow</name>
    <message>
        <source>输出相册尺寸</source>
        <translation>Album size</translation>
    </message>
    <message>
        <source>序列图格式</source>
        <translation>Image format</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>开始制作</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>%1 的画面只能是横屏 16:9：竖屏相册放在画面中间，两侧为黑边。</source>
        <translation>%1 frames can only be wide (16:9): the tall album stands in the middle, with black bands at the sides.</translation>
    </message>
</context>
<context>
    <name>orvane::PaneMenus</name>
    <message>
        <source>预览效果</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>相片剪裁</source>
        <translation>Crop Photo</translation>
    </message>
    <message>
        <source>删除相片</source>
        <translation>Delete Photo</translation>
    </message>
    <message>
        <source>全部删除</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>音乐预览</source>
        <translation>Preview Music</translation>
    </message>
    <message>
        <source>歌词预览</source>
        <translation>Preview Lyrics</translation>
    </message>
    <message>
        <source>歌词设置</source>
        <translation>Lyric Settings</translation>
    </message>
    <message>
        <source>删除音乐</source>
        <translation>Delete Song</translation>
    </message>
    <message>
        <source>删除歌词</source>
        <translation>Delete Lyrics</translation>
    </message>
    <message>
        <source>手动绑定</source>
        <translation>Bind</translation>
    </message>
    <message>
        <source>手动解绑</source>
        <translation>Unbind</translation>
    </message>
    <message>
        <source>自动绑定</source>
        <translation>Auto Bind</translation>
    </message>
    <message>
        <source>全部解绑</source>
        <translation>Unbind All</translation>
    </message>
    <message>
        <source>图标格式</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>列表格式</source>
        <translation>List</translation>
    </message>
</context>
<context>
    <name>orvane::PictureEffectsWindow</name>
    <message>
        <source>请选择图片</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <source>画面特效</source>
        <translation>Picture Effects</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choose Picture</translation>
    </message>
    <message>
        <source>未选择图片</source>
        <translation>No picture chosen</translation>
    </message>
    <message>
        <source>开始时间:</source>
        <translation>Starts at:</translation>
    </message>
    <message>
        <source>分</source>
        <translation>min</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>结束时间:</source>
        <translation>Ends at:</translation>
    </message>
    <message>
        <source>显示到相册结束</source>
        <translation>Until the album ends</translation>
    </message>
    <message>
        <source>在左边的画面上拖动图片，或用方向键微调位置。</source>
        <translation>Drag the picture on the left, or nudge it with the arrow keys.</translation>
    </message>
    <message>
        <source>顺序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>End</translation>
    </message>
    <message>
        <source>帧数</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>显示位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>添加特效</source>
        <translation>Add Effect</translation>
    </message>
    <message>
        <source>修改特效</source>
        <translation>Change Effect</translation>
    </message>
    <message>
        <source>删除特效</source>
        <translation>Delete Effect</translation>
    </message>
    <message>
        <source>返     回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>选择画面特效图片</source>
        <translation>Choose a Picture for the Effect</translation>
    </message>
    <message>
        <source>画面特效图片(PNG,JPG)|*.png;*.jpg;*.jpeg;</source>
        <translation>Effect pictures (PNG, JPG)|*.png;*.jpg;*.jpeg;</translation>
    </message>
    <message>
        <source>画面特效图片无法读取：%1</source>
        <translation>The effect picture cannot be read: %1</translation>
    </message>
    <message>
        <source>显示位置: %1, %2</source>
        <translation>Position: %1, %2</translation>
    </message>
    <message>
        <source>没有选择画面特效图片！</source>
        <translation>No effect picture is chosen!</translation>
    </message>
    <message>
        <source>没有选中已添加的特效！</source>
        <translation>No added effect is selected!</translation>
    </message>
    <message>
        <source>相册结束</source>
        <translation>Album end</translation>
    </message>
</context>
<context>
    <name>orvane::ProblemText</name>
    <message>
        <source>相册编码失败：%1。</source>
        <translation>The album could not be encoded: %1.</translation>
    </message>
    <message>
        <source>找不到工作文件夹：%1</source>
        <translation>The working folder cannot be found: %1</translation>
    </message>
    <message>
        <source>工作文件夹 %1 正被另一个 Orvane 程序使用，请等它结束后再试，或使用另一个工作文件夹。</source>
        <translation>The working folder %1 is in use by another Orvane; try again when it has finished, or use another working folder.</translation>
    </message>
    <message>
        <source>工作文件夹 %1 正被另一个 Orvane 程序（%2）使用，请等它结束后再试，或使用另一个工作文件夹。</source>
        <translation>The working folder %1 is in use by another Orvane (%2); try again when it has finished, or use another working folder.</translation>
    </message>
    <message>
        <source>无法锁定工作文件夹 %1：%2</source>
        <translation>The working folder %1 cannot be locked: %2</translation>
    </message>
    <message>
        <source>保存相册的文件夹不存在：%1</source>
        <translation>The folder to save the album in does not exist: %1</translation>
    </message>
    <message>
        <source>保存相册的文件夹无法写入：%1</source>
        <translation>The folder to save the album in cannot be written: %1</translation>
    </message>
    <message>
        <source>正在制作另一个相册，请等它完成后再制作。</source>
        <translation>Another album is being made; please wait until it is finished.</translation>
    </message>
    <message>
        <source>输出设置无法编码</source>
        <translation>These output settings cannot be encoded</translation>
    </message>
    <message>
        <source>无法读取相册的画面或音乐</source>
        <translation>The album&apos;s pictures or music cannot be read</translation>
    </message>
    <message>
        <source>编码器无法运行</source>
        <translation>The encoder cannot run</translation>
    </message>
    <message>
        <source>无法写入保存的文件</source>
        <translation>The file cannot be saved</translation>
    </message>
    <message>
        <source>模板 %1 无法播放</source>
        <translation>The template %1 cannot be played</translation>
    </message>
    <message>
        <source>歌词文件 %1 无法读取</source>
        <translation>The lyric file %1 cannot be read</translation>
    </message>
    <message>
        <source>卡拉OK歌词文件 %1 无法读取</source>
        <translation>The karaoke lyric file %1 cannot be read</translation>
    </message>
    <message>
        <source>相片 %1 无法读取</source>
        <translation>The photo %1 cannot be read</translation>
    </message>
    <message>
        <source>画面特效图片 %1 无法读取</source>
        <translation>The effect picture %1 cannot be read</translation>
    </message>
    <message>
        <source>画面特效图片 %1 太大</source>
        <translation>The effect picture %1 is too large</translation>
    </message>
    <message>
        <source>画面特效图片 %1 的显示时间无效</source>
        <translation>The effect picture %1 has a time that is not valid</translation>
    </message>
    <message>
        <source>文字特效“%1”的运动方式“%2”无法识别</source>
        <translation>The text effect “%1” has a motion that is not known: “%2”</translation>
    </message>
    <message>
        <source>操作未能完成：%1</source>
        <translation>This could not be done: %1</translation>
    </message>
    <message>
        <source>以下模板无法使用，已略过：</source>
        <translation>These templates cannot be used and were left out:</translation>
    </message>
    <message>
        <source>缺少对应的模板动画包</source>
        <translation>its animation package is missing</translation>
    </message>
    <message>
        <source>缺少对应的模板参数包</source>
        <translation>its parameter package is missing</translation>
    </message>
    <message>
        <source>模板包已损坏</source>
        <translation>the template package is damaged</translation>
    </message>
    <message>
        <source>模板参数没有有效标记</source>
        <translation>the template parameters carry no valid marker</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>相册已制作，但以下内容未能使用：</source>
        <translation>The album is made, but these could not be used:</translation>
    </message>
</context>
<context>
    <name>orvane::ProcessingWindow</name>
    <message>
        <source>正在处理...</source>
        <translation>Working...</translation>
    </message>
</context>
<context>
    <name>orvane::ProjectCommands</name>
    <message>
        <source>Orvane 工程文件|*.orvane</source>
        <translation>Orvane project files|*.orvane</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>输入的文件名存在, 请更换保存的文件名！</source>
        <translation>That file name is taken; please choose another name to save under!</translation>
    </message>
    <message>
        <source>新工程</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>工程“%1”已修改，是否保存？</source>
        <translation>The project “%1” has changed. Save it?</translation>
    </message>
</context>
<context>
    <name>orvane::RefusedFilesText</name>
    <message>
        <source>%1 不存在</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>%1 不是相片、音乐或歌词文件</source>
        <translation>%1 is not a photo, a song or a lyric file</translation>
    </message>
    <message>
        <source>%1 不是可读的相片：内容不是 JPEG、HEIC、PNG、WebP 等相片格式</source>
        <translation>%1 is not a photo that can be read: it is not JPEG, HEIC, PNG, WebP or another photo format</translation>
    </message>
    <message>
        <source>%1 无法读取：相片已损坏、不完整或过大</source>
        <translation>%1 cannot be read: the photo is damaged, incomplete or too large</translation>
    </message>
    <message>
        <source>%1 不是可读的音乐：内容不是 MP3、M4A、FLAC、Ogg、WAV 等音乐格式</source>
        <translation>%1 is not music that can be read: it is not MP3, M4A, FLAC, Ogg, WAV or another music format</translation>
    </message>
    <message>
        <source>%1 无法读取：音乐已损坏或不完整</source>
        <translation>%1 cannot be read: the song is damaged or incomplete</translation>
    </message>
</context>
<context>
    <name>orvane::SaveName</name>
    <message>
        <source>文件已存在，是否替换？
%1</source>
        <translation>The file already exists. Replace it?
%1</translation>
    </message>
</context>
<context>
    <name>orvane::SummaryPanel</name>
    <message>
        <source>其它相关</source>
        <translation>Summary</translation>
    </message>
</context>
<context>
    <name>orvane::TemplateManagerWindow</name>
    <message>
        <source>没有添加相片文件！</source>
        <translation>No photos have been added!</translation>
    </message>
    <message>
        <source>%1  —  %2 · %3 · %4 帧</source>
        <translation>%1  —  %2 · %3 · %4 frames</translation>
    </message>
    <message>
        <source>   ← 当前模板</source>
        <translation>   ← current template</translation>
    </message>
    <message>
        <source>模板管理</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>可用模板（单张，与相片同方向）:</source>
        <translation>Templates to use (one photo, same orientation):</translation>
    </message>
    <message>
        <source>可用模板</source>
        <translation>Templates to use</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>相片 %1. %2（%3，%4 × %5）</source>
        <translation>Photo %1. %2 (%3, %4 × %5)</translation>
    </message>
    <message>
        <source>竖照</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>横照</source>
        <translation>landscape</translation>
    </message>
    <message>
        <source>没有可供这张相片使用的单张模板。</source>
        <translation>There is no single-photo template for this photo.</translation>
    </message>
    <message>
        <source>这张相片和其它相片共用一个模板，不能单独更换。</source>
        <translation>This photo shares a template with other photos, so its template cannot be changed on its own.</translation>
    </message>
    <message>
        <source>已更换模板。</source>
        <translation>The template is changed.</translation>
    </message>
    <message>
        <source>更换相片 %1 的模板</source>
        <translation>Change the template of photo %1</translation>
    </message>
</context>
<context>
    <name>orvane::TemplatePreviewWindow</name>
    <message>
        <source>相片使用效果预览</source>
        <translation>Photo in its Template</translation>
    </message>
    <message>
        <source>相片名称：</source>
        <translation>Photo name:</translation>
    </message>
    <message>
        <source>相片类型：</source>
        <translation>Photo type:</translation>
    </message>
    <message>
        <source>相片尺寸：</source>
        <translation>Photo size:</translation>
    </message>
    <message>
        <source>横照竖照：</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>相片序号：</source>
        <translation>Photo number:</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>没有找到相片文件，不能预览效果！</source>
        <translation>There are no photos, so there is nothing to preview!</translation>
    </message>
    <message>
        <source>没有选中相片文件！</source>
        <translation>No photo is selected!</translation>
    </message>
    <message>
        <source>横照相片</source>
        <translation>Landscape photo</translation>
    </message>
    <message>
        <source>竖照相片</source>
        <translation>Portrait photo</translation>
    </message>
</context>
<context>
    <name>orvane::TextEffectWindow</name>
    <message>
        <source>无</source>
        <translation>No</translation>
    </message>
    <message>
        <source>文字特效</source>
        <translation>Text Effects</translation>
    </message>
    <message>
        <source>预览时间:</source>
        <translation>Preview time:</translation>
    </message>
    <message>
        <source>文字内容:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>文字内容</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>出现时间:</source>
        <translation>Starts at:</translation>
    </message>
    <message>
        <source>分</source>
        <translation>min</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>文字特效:</source>
        <translation>Effect:</translation>
    </message>
    <message>
        <source>字体颜色:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>字体名称:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字体名称</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>字体大小:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>字体大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>字型:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>文字特效列表</source>
        <translation>Text effects</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>文字特效名称</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>粗体字型</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体字型</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下划线字型</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>添加特效</source>
        <translation>Add Effect</translation>
    </message>
    <message>
        <source>删除特效</source>
        <translation>Delete Effect</translation>
    </message>
    <message>
        <source>全部删除</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>单个预览</source>
        <translation>Preview One</translation>
    </message>
    <message>
        <source>全部预览</source>
        <translation>Preview All</translation>
    </message>
    <message>
        <source>停止预览</source>
        <translation>Stop Preview</translation>
    </message>
    <message>
        <source>返     回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>  分</source>
        <translation>  min</translation>
    </message>
    <message>
        <source>  秒</source>
        <translation>  s</translation>
    </message>
    <message>
        <source>此处输入文字</source>
        <translation>Type your text here</translation>
    </message>
    <message>
        <source>没有选中已添加的特效！</source>
        <translation>No added effect is selected!</translation>
    </message>
    <message>
        <source>没有添加文字特效!</source>
        <translation>No text effects have been added!</translation>
    </message>
</context>
<context>
    <name>orvane::TextHintWindow</name>
    <message>
        <source>提示窗口</source>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>orvane::WindowSet</name>
    <message>
        <source>删除相片</source>
        <translation>Delete Photos</translation>
    </message>
    <message>
        <source>删除音乐</source>
        <translation>Delete Songs</translation>
    </message>
    <message>
        <source>删除歌词</source>
        <translation>Delete Lyrics</translation>
    </message>
    <message>
        <source>歌词软件</source>
        <translation>Lyrics</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示信息</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>查看日志</source>
        <translation>Show Log</translation>
    </message>
</context>
</TS>
