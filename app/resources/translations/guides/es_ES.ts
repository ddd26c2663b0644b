<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>InfomationConfirmWgt</name>
    <message>
        <source>InfomationConfirmWgt</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即升级？</source>
        <translation>Hay una nueva versión.
¿Quieres actualizar ahora?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>InfomationWgt</name>
    <message>
        <source>Torvex Senzo 已在运行，请勿重复启动。</source>
        <translation>Torvex Senzo ya está en marcha; no hace falta volver a iniciarlo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>InfomationWgt</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Your settings cannot be saved, so changes are lost when the program closes. Settings file: %1</source>
        <translation>No se pueden guardar tus ajustes: perderás los cambios al cerrar el programa. Archivo: %1</translation>
    </message>
    <message>
        <source>The log-on entry cannot be saved, so starting when you log in cannot be changed. Entry file: %1</source>
        <translation>«Abrir al iniciar sesión» no se puede cambiar: su entrada no se guarda. Archivo: %1</translation>
    </message>
    <message>
        <source>Today&apos;s statistics cannot be saved, so they are lost when the program closes. Record file: %1</source>
        <translation>No se pueden guardar las estadísticas de hoy: se perderán al cerrar el programa. Archivo: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>se ha superado tu cuota de disco</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
</context>
<context>
    <name>SwivoxModeWgt</name>
    <message>
        <source>笔记本模式：支持</source>
        <translation>Modo portátil: sí</translation>
    </message>
    <message>
        <source>帐篷模式：不支持</source>
        <translation>Modo tienda: no</translation>
    </message>
    <message>
        <source>站立模式：支持</source>
        <translation>Modo atril: sí</translation>
    </message>
    <message>
        <source>平板模式：不支持</source>
        <translation>Modo tableta: no</translation>
    </message>
    <message>
        <source>当前电脑模式不支持坐姿监测，请切换到&lt;font color="#0091ad"&gt;笔记本模式&lt;/font&gt;或&lt;font color="#0091ad"&gt;站立模式&lt;/font&gt;继续使用</source>
        <translation>La postura solo se vigila en &lt;font color="#0091ad"&gt;modo portátil&lt;/font&gt; o &lt;font color="#0091ad"&gt;modo atril&lt;/font&gt;. Cambia a uno de ellos.</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>SwivoxModeWgt</source>
        <translation>Modo del dispositivo</translation>
    </message>
</context>
<context>
    <name>NewGuideWgt</name>
    <message>
        <source>健康距离</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>疲劳程度</source>
        <translation>Fatiga</translation>
    </message>
    <message>
        <source>清醒</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>健康坐姿</source>
        <translation>Postura</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>注意力</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>电脑累计使用时长</source>
        <translation>Uso del ordenador</translation>
    </message>
    <message>
        <source>实时状态</source>
        <translation>Estado actual</translation>
    </message>
    <message>
        <source>数据统计</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>提醒偏好</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>查看数据报告</source>
        <translation>Ver tu informe</translation>
    </message>
    <message>
        <source>开启更多个性化设置</source>
        <translation>Ajusta más opciones a tu gusto</translation>
    </message>
    <message>
        <source>开启实时坐姿引导</source>
        <translation>Abrir la guía de postura</translation>
    </message>
    <message>
        <source>点击卡片查看分析详情</source>
        <translation>Pulsa una tarjeta para ver los detalles</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>min</source>
        <comment>short</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>min</source>
        <comment>long</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;You perform &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;well.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Keep it up.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Lo estás haciendo &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;bien.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Sigue así.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>NewGuideWgt</source>
        <translation>Recorrido rápido</translation>
    </message>
</context>
<context>
    <name>FirstGuideAdult</name>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>坐姿引导</source>
        <translation>Guía de postura</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>未检测到人</source>
        <translation>No se detecta a nadie</translation>
    </message>
    <message>
        <source>屏幕距离</source>
        <translation>Distancia a la pantalla</translation>
    </message>
    <message>
        <source>太近了</source>
        <translation>Demasiado cerca</translation>
    </message>
    <message>
        <source>开启此功能，保护您的视力</source>
        <translation>Actívalo para cuidar tu vista</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>坐姿</source>
        <translation>Postura</translation>
    </message>
    <message>
        <source>开启此功能，保护您的脊椎</source>
        <translation>Actívalo para cuidar tu espalda</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>摄像头已开启</source>
        <translation>Cámara activada</translation>
    </message>
    <message>
        <source>FirstGuideAdult</source>
        <translation>Guía de postura</translation>
    </message>
</context>
<context>
    <name>FirstGuideStudent</name>
    <message>
        <source>坐姿引导</source>
        <translation>Guía de postura</translation>
    </message>
    <message>
        <source>调整坐姿，让金币落入碗中</source>
        <translation>Cuida tu postura y atrapa monedas</translation>
    </message>
    <message>
        <source>收集 5 枚金币即可获得奖励</source>
        <translation>Reúne 5 monedas y gana un premio</translation>
    </message>
    <message>
        <source>开始游戏</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>FirstGuideStudent</source>
        <translation>Guía de postura</translation>
    </message>
</context>
<context>
    <name>AdultPostureGuide</name>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>坐姿引导</source>
        <translation>Guía de postura</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>屏幕距离</source>
        <translation>Distancia a la pantalla</translation>
    </message>
    <message>
        <source>太近了</source>
        <translation>Demasiado cerca</translation>
    </message>
    <message>
        <source>开启此功能，保护您的视力</source>
        <translation>Actívalo para cuidar tu vista</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>坐姿</source>
        <translation>Postura</translation>
    </message>
    <message>
        <source>开启此功能，保护您的脊椎</source>
        <translation>Actívalo para cuidar tu espalda</translation>
    </message>
    <message>
        <source>儿童坐姿游戏</source>
        <translation>Juego de postura infantil</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>摄像头已开启</source>
        <translation>Cámara activada</translation>
    </message>
    <message>
        <source>The camera is turning on, please wait.</source>
        <translation>La cámara se está encendiendo. Espera un momento.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Current &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;posture is good.&lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt; Keep it up.&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Tu &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;postura es buena.&lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt; ¡Sigue así!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Keep &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;at least %1cm &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;for healthy eyes~&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Mantente &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;a %1 cm o más &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;para cuidar tus ojos.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Right Sitting Posture&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Postura correcta&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Body tilted&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Inclinación hacia delante&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Avoid &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;leaning forwardand &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;take care of your health~&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Evita &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;inclinarte hacia delante y &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;cuida tu salud.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Tilted head&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Cabeza inclinada&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Avoid &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;tilting your head &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;to keep your neck healthy~&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Evita &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;inclinar la cabeza &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;para cuidar tu cuello.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Tilted body&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Cuerpo inclinado&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Avoid &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;tilting your body to &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;keep your spine healthy~&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Evita &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;inclinar el cuerpo &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;para cuidar tu espalda.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>No face detected</source>
        <translation>No se detecta ningún rostro</translation>
    </message>
    <message>
        <source>AdultPostureGuide</source>
        <translation>Guía de postura</translation>
    </message>
    <message>
        <source>%1cm</source>
        <translation>%1 cm</translation>
    </message>
</context>
<context>
    <name>StudentGuideStart</name>
    <message>
        <source>坐姿引导</source>
        <translation>Guía de postura</translation>
    </message>
    <message>
        <source>收集 3 枚金币即可获得奖励</source>
        <translation>Atrapa 3 monedas y gana un premio</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>调整坐姿，让金币落入碗中</source>
        <translation>Cuida tu postura y atrapa monedas</translation>
    </message>
    <message>
        <source>开始游戏</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>摄像头正在开启…</source>
        <translation>Encendiendo la cámara…</translation>
    </message>
    <message>
        <source>StudentGuideStart</source>
        <translation>Guía de postura</translation>
    </message>
</context>
<context>
    <name>StudentGuideTimer</name>
    <message>
        <source>坐姿引导</source>
        <translation>Guía de postura</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>StudentGuideTimer</source>
        <translation>Guía de postura</translation>
    </message>
</context>
<context>
    <name>StudentPostureGuide</name>
    <message>
        <source>坐直身体，不要前倾</source>
        <translation>Espalda recta, sin inclinarte</translation>
    </message>
    <message>
        <source>屏幕距离保持 50 厘米以上</source>
        <translation>A 50 cm o más de la pantalla</translation>
    </message>
    <message>
        <source>坐姿引导</source>
        <translation>Guía de postura</translation>
    </message>
    <message>
        <source>恭喜你</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>你赢得了这些桌面摆件</source>
        <translation>Has ganado estos adornos</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>摄像头已开启</source>
        <translation>Cámara activada</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>太棒了，继续保持！</source>
        <translation>¡Genial, sigue así!</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:20px;color:#747474;font-family:Gotham-Medium;&apos;&gt;%1 &lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:20px;color:#747474;font-family:Gotham-Medium;&apos;&gt;%1 &lt;/font&gt;</translation>
    </message>
    <message>
        <source>No face detected</source>
        <translation>No se detecta ningún rostro</translation>
    </message>
    <message>
        <source>No coin received! Don&apos;t tilt your head.</source>
        <translation>¡Sin moneda! No inclines la cabeza.</translation>
    </message>
    <message>
        <source>Awesome! Maintain the good posture.</source>
        <translation>¡Genial! Mantén la buena postura.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>¡Casi!</translation>
    </message>
    <message>
        <source>Adjust your sitting posture again </source>
        <translation>Corrige tu postura y vuelve a jugar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>StudentPostureGuide</source>
        <translation>Guía de postura</translation>
    </message>
</context>
</TS>
